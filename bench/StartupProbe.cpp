// Starts a window the way a program starts, and ends as soon as its first frame is
// painted, printing the peak resident memory in kilobytes on standard error:
//   startup_probe charsmith|namesmith|label|empty FOLDER
//   startup_probe start FOLDER|-
// "label" is the floor: a Qt Widgets window showing one text label; "empty" a bare window.
// "start" is Charsmith's start from its command line, given FOLDER or, with "-", none (the
// working folder is then listed when the program's own folder holds no game files).
#include "charsmith/ui/Unit1.h"
#include "namesmith/ui/Unit1.h"
#include "session/window/Application.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

// Quits the event loop once `window` has painted.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget &window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

std::unique_ptr<QWidget> startFromCommandLine(const std::string &folder)
{
    QStringList arguments{QStringLiteral("charsmith")};
    if (folder != "-")
        arguments.append(QString::fromStdString(folder));
    QString language;
    int status = 0;
    const std::optional<session::StartFolder> start = session::readCommandLine(arguments, QString(), language, status);
    return std::make_unique<charsmith::TForm1>(start->folder, nullptr, start->listing);
}

std::unique_ptr<QWidget> makeWindow(const char *which, const std::string &folder)
{
    if (std::strcmp(which, "start") == 0)
        return startFromCommandLine(folder);
    if (std::strcmp(which, "charsmith") == 0)
        return std::make_unique<charsmith::TForm1>(folder);
    if (std::strcmp(which, "namesmith") == 0)
        return std::make_unique<namesmith::TForm1>(folder);
    if (std::strcmp(which, "label") == 0)
        return std::make_unique<QLabel>(QStringLiteral("Charsmith by Velmar v." SMITH_VERSION));
    return std::make_unique<QWidget>();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_probe charsmith|namesmith|label|empty FOLDER | start FOLDER|-\n");
        return 2;
    }
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window = makeWindow(argv[1], argv[2]);
    const FirstFrame firstFrame(*window);
    window->show();
    QApplication::exec();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "%ld\n", usage.ru_maxrss);
    return 0;
}
