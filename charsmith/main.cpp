#include "charsmith/Unit1.h"
#include "gui/WindowSetup.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // A standard output that went away must fail a write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Charsmith"));
    QApplication::setApplicationDisplayName(QStringLiteral("Charsmith"));
    charsmith::TForm1 Form1;
    Form1.show();
    gui::centreOnScreen(Form1);
    return QApplication::exec();
}
