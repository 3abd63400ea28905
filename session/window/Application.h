#pragma once
// The start of both programs: the command line, the application, its one window, the
// message loop.
#include "catalogue/Language.h"
#include "gui/FileListBox.h"
#include "gui/WindowSetup.h"
#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "platform/SystemServices.h"
#include "session/window/StartFolder.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace session {

// The exit status of a command line that cannot be used.
constexpr int UsageError = 2;

// Reads the command line `arguments` (the program's name first): --help, --version,
// --language (into `language`, remembered), a game folder or file. Nothing when the program
// is to end at once, with `status`. Needs no application object, so --help and --version
// work without a display.
std::optional<StartFolder> readCommandLine(const QStringList &arguments, const QString &summary, QString &language,
                                           int &status);

// Runs the program whose main window is `Window`, titled `name` in its error boxes, on
// the game folder its command line names (see StartFolder.h).
template <typename Window> int runApplication(int argc, char *argv[], const QString &name, const QString &summary)
{
    platform::KeepRunningWhenOutputCloses();
    // Only the name: a display name would be added to every window title on X11.
    QApplication::setApplicationName(name);
    QStringList arguments;
    for (const std::string &argument : platform::CommandLineArguments(argc, argv))
        arguments.append(QString::fromStdString(argument));
    int status = 0;
    QString language;
    const std::optional<StartFolder> start = readCommandLine(arguments, summary, language, status);
    if (!start)
        return status;
    QApplication application(argc, argv);
    catalogue::setLanguage(!language.isEmpty() ? language : catalogue::rememberedLanguage().value_or(QString()));
    Window Form1(start->folder, nullptr, start->listing);
    Form1.show();
    gui::centreOnScreen(Form1);
    if (start->entry)
        Form1.template findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles"))->chooseEntry(*start->entry);
    return QApplication::exec();
}

} // namespace session
