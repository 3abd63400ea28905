/*
 * Starts the application with TForm1 as its window, passing on the command line, program name and
 * description.
 */
#include "namesmith/ui/Unit1.h"
#include "session/window/Application.h"

int main(int argc, char *argv[])
{
    return session::runApplication<namesmith::TForm1>(
        argc, argv, QStringLiteral("Namesmith"),
        QStringLiteral("Renames the party of an old DOS role-playing game's saved games (*.GAM) and character "
                       "files (*.CHR)."));
}
