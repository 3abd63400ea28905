#include "charsmith/Unit1.h"
#include "gamedata/GameFolder.h"
#include "gui/Application.h"

int main(int argc, char *argv[])
{
    return gui::runApplication<charsmith::TForm1>(
        argc, argv, QStringLiteral("Charsmith"),
        QStringLiteral("Edits the characters of an old DOS role-playing game's character files (*.CHR) and saved "
                       "games (*.GAM)."),
        gamedata::HoldsGameFiles);
}
