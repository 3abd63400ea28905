#include "gui/Application.h"
#include "namesmith/Unit1.h"

int main(int argc, char *argv[])
{
    return gui::runApplication<namesmith::TForm1>(argc, argv, QStringLiteral("Namesmith"));
}
