/*
 * Starts the program with TForm1 as its main window; what runApplication returns becomes the
 * process's exit code.
 */
#include "charsmith/ui/Unit1.h"
#include "session/window/Application.h"

int main(int argc, char *argv[])
{
    return session::runApplication<charsmith::TForm1>(
        argc, argv, QStringLiteral("Charsmith"),
        QStringLiteral("Edits the characters of an old DOS role-playing game's character files (*.CHR) and saved "
                       "games (*.GAM)."));
}
