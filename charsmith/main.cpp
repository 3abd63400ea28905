#include "charsmith/Unit1.h"
#include "gui/Application.h"

int main(int argc, char *argv[])
{
    return gui::runApplication<charsmith::TForm1>(argc, argv, QStringLiteral("Charsmith"));
}
