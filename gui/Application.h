#pragma once
// The start of both programs: the application, its one window, the message loop.
#include "gui/WindowSetup.h"

#include <QApplication>

#include <csignal>

namespace gui {

// Runs the program whose main window is `Window`, titled `name` in its error boxes.
template <typename Window> int runApplication(int argc, char *argv[], const QString &name)
{
    // A standard output that went away must fail a write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication application(argc, argv);
    // Only the name: a display name would be added to every window title on X11.
    QApplication::setApplicationName(name);
    Window Form1;
    Form1.show();
    centreOnScreen(Form1);
    return QApplication::exec();
}

} // namespace gui
