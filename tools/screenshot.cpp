// Renders a program's window on the demo folder to PNG, offscreen:
//   screenshot charsmith|namesmith <out.png> [question | import]
// The window opens on a fresh demo folder and picks the first saved game in its list.
// "question": a value is edited and another file picked; the question that asks about
// the unsaved edit is rendered. "import" (Charsmith): a 24-bit picture of colour bands is
// imported, and the window is rendered before any save.
#include "DemoFolder.h"
#include "charsmith/Unit1.h"
#include "gui/FileDialog.h"
#include "gui/FileListBox.h"
#include "namesmith/Unit1.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

void pickEntry(QWidget &window, int game)
{
    auto *list = window.findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles"));
    const QList<QListWidgetItem *> games = list->findItems(QStringLiteral(".GAM"), Qt::MatchEndsWith);
    if (game < games.size())
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(games[game]).center());
}

// Edits the first edit of the window that the player can type in, and picks the second
// saved game: the question about the edit is grabbed into `shot` and cancelled.
void askAboutAnEdit(QWidget &window, QPixmap &shot)
{
    for (QLineEdit *edit : window.findChildren<QLineEdit *>())
        if (edit->isEnabled() && edit->objectName() != QLatin1String("EditName") && !edit->text().isEmpty()) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Backspace);
            break;
        }
    QTimer::singleShot(200, [&shot] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        shot = box->grab();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    pickEntry(window, 1);
}

// Imports a 24-bit picture of colour bands that are not the palette's own.
void importBands(QWidget &window, const QString &folder)
{
    QImage bands(32, 32, QImage::Format_RGB888);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            bands.setPixel(x, y, qRgb(x * 8, 255 - y * 8, (x + y) * 4));
    const QString path = folder + QStringLiteral("/bands.bmp");
    bands.save(path, "BMP");
    gui::FileDialog::setAnswerer([path](const gui::FileDialog &) { return std::optional<QString>(path); });
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("ButtonLoadAvatar")), Qt::LeftButton);
    gui::FileDialog::setAnswerer(nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: screenshot charsmith|namesmith <out.png> [question | import]\n";
        return 2;
    }
    const QString scene = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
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
    pickEntry(*window, 0);
    QPixmap shot;
    if (scene == QLatin1String("question"))
        askAboutAnEdit(*window, shot);
    else if (scene == QLatin1String("import"))
        importBands(*window, folder.path());
    if (shot.isNull())
        shot = window->grab();
    if (!shot.save(output)) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
