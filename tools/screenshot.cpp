// Renders a program's window on the demo folder to PNG, offscreen:
//   screenshot charsmith|namesmith <out.png>
// The window opens on a fresh demo folder and picks the first saved game in its list.
#include "DemoFolder.h"
#include "charsmith/Unit1.h"
#include "gui/FileListBox.h"
#include "namesmith/Unit1.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>
#include <memory>

namespace {

std::unique_ptr<QWidget> makeWindow(const QString &program, const std::string &folder)
{
    if (program == QLatin1String("charsmith"))
        return std::make_unique<charsmith::TForm1>(folder);
    if (program == QLatin1String("namesmith"))
        return std::make_unique<namesmith::TForm1>(folder);
    return nullptr;
}

void pickFirstSavedGame(QWidget &window)
{
    auto *list = window.findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles"));
    const QList<QListWidgetItem *> games = list->findItems(QStringLiteral(".GAM"), Qt::MatchEndsWith);
    if (!games.isEmpty())
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(games.first()).center());
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: screenshot charsmith|namesmith <out.png>\n";
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    // The window makes its game folder the current directory, so resolve the output first.
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QApplication::setApplicationName(program);
    QTemporaryDir folder;
    demo::makeDemoFolder(folder.path().toStdString());
    std::unique_ptr<QWidget> window = makeWindow(program, folder.path().toStdString() + "/");
    if (!window) {
        std::cerr << "unknown program " << argv[1] << '\n';
        return 2;
    }
    window->show();
    pickFirstSavedGame(*window);
    if (!window->grab().save(output)) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
