// Renders a program's window on the demo folder to PNG, offscreen:
//   screenshot charsmith|namesmith <out.png> [question | import | empty | tooltip | restore | notice] [--language
//   en|ru]
// The window opens on a fresh demo folder and picks the first saved game in its list.
// "question": a value is edited and another file picked; the question that asks about
// the unsaved edit is rendered. "import" (Charsmith): a 24-bit picture of colour bands is
// imported, and the window is rendered before any save. "empty": the window on a folder
// without game files, as at the first start. "tooltip": the tooltip of the first value
// edit (Charsmith) or name edit (Namesmith) is drawn over the window. "restore": two saves
// of an edited value, then Ctrl+R: the dialog that offers the copies is rendered. "notice":
// another program appends to the open file; the notice the window gives is rendered.
#include "DemoFolder.h"
#include "catalogue/Language.h"
#include "charsmith/ui/Unit1.h"
#include "gui/FileDialog.h"
#include "gui/FileListBox.h"
#include "namesmith/ui/Unit1.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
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

// The next modal box or dialog the window shows, as soon as it shows (for three seconds at
// most), grabbed into `shot` and closed with Escape.
void grabNextModal(QPixmap &shot)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &shot] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            shot = box->grab();
            QTest::keyClick(box, Qt::Key_Escape);
            poll->deleteLater();
        }
    });
    QTimer::singleShot(3000, poll, &QObject::deleteLater);
    poll->start(20);
}

// Edits the first edit of the window that the player can type in, and picks the second
// saved game: the question about the edit is grabbed into `shot` and cancelled.
void askAboutAnEdit(QWidget &window, QPixmap &shot)
{
    for (QLineEdit *edit : window.findChildren<QLineEdit *>())
        if (edit->isEnabled() && !edit->isReadOnly() && edit->objectName() != QLatin1String("EditName") &&
            !edit->text().isEmpty()) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Backspace);
            break;
        }
    grabNextModal(shot);
    pickEntry(window, 1);
}

// Saves the open file twice with a value edited, opens it again and renders the restore
// dialog into `shot` (then cancels it).
void offerCopies(QWidget &window, QPixmap &shot)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return;
    for (const char *value : {"5", "7"}) {
        for (QLineEdit *edit : window.findChildren<QLineEdit *>())
            if (edit->isEnabled() && !edit->isReadOnly() && edit->objectName() != QLatin1String("EditName")) {
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_End);
                QTest::keyClicks(edit, QString::fromLatin1(value));
                break;
            }
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        pickEntry(window, 0);
    }
    grabNextModal(shot);
    QTest::keyClick(window.findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles")), Qt::Key_R,
                    Qt::ControlModifier);
}

// Another program writes the open file (the game saving, say): the notice is rendered.
void noticeChange(const QString &folder, QPixmap &shot)
{
    grabNextModal(shot);
    QFile file(folder + QStringLiteral("/GAME1.GAM"));
    if (file.open(QIODevice::Append))
        file.write("!");
    file.close();
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!shot.isNull())
            loop.quit();
    });
    poll.start(20);
    loop.exec();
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

// The window with the tooltip of its first value (or name) edit drawn where it shows.
QPixmap withTooltip(QWidget &window)
{
    const char *name = window.findChild<QLineEdit *>(QStringLiteral("EditCR1")) ? "EditCR1" : "EditChar1";
    auto *edit = window.findChild<QLineEdit *>(QString::fromLatin1(name));
    const QPoint at = edit->mapToGlobal(QPoint(edit->width() / 2, edit->height()));
    QToolTip::showText(at, edit->toolTip(), edit);
    const QPixmap windowShot = window.grab();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) {
            const QPoint tipAt = window.mapFromGlobal(top->pos());
            const QRect whole = QRect(QPoint(), window.size()).united(QRect(tipAt, top->size()));
            QPixmap shot(whole.size() * windowShot.devicePixelRatio());
            shot.setDevicePixelRatio(windowShot.devicePixelRatio());
            shot.fill(Qt::white);
            QPainter painter(&shot);
            painter.drawPixmap(0, 0, windowShot);
            painter.drawPixmap(tipAt, top->grab());
            return shot;
        }
    return windowShot;
}

// The help page F1 opens beside the window.
QPixmap helpPage(QWidget &window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    QTest::keyClick(&window, Qt::Key_F1);
    auto *help = window.findChild<QWidget *>(QStringLiteral("HelpWindow"));
    return help ? help->grab() : QPixmap();
}

// A value edited and saved with Ctrl+S: the emptied window under its title, drawn as a
// title bar above it (the title says what the save did).
QPixmap afterSave(QWidget &window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    for (QLineEdit *edit : window.findChildren<QLineEdit *>())
        if (edit->isEnabled() && !edit->isReadOnly() && edit->objectName() != QLatin1String("EditName")) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, QStringLiteral("7"));
            break;
        }
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    const QPixmap windowShot = window.grab();
    const int bar = window.fontMetrics().height() * 2;
    const int width = std::max(window.width(), window.fontMetrics().horizontalAdvance(window.windowTitle()) + bar);
    QPixmap shot(QSize(width, window.height() + bar) * windowShot.devicePixelRatio());
    shot.setDevicePixelRatio(windowShot.devicePixelRatio());
    shot.fill(QColor(0x3c, 0x3c, 0x3c));
    QPainter painter(&shot);
    painter.setPen(Qt::white);
    painter.setFont(window.font());
    painter.drawText(QRect(0, 0, width, bar), Qt::AlignCenter, window.windowTitle());
    painter.drawPixmap(0, bar, windowShot);
    return shot;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    const qsizetype languageAt = arguments.indexOf(QStringLiteral("--language"));
    if (languageAt > 0 && languageAt + 1 < arguments.size()) {
        catalogue::setLanguage(arguments[languageAt + 1]);
        arguments.remove(languageAt, 2);
    }
    if (arguments.size() < 3 || arguments.size() > 4) {
        std::cerr << "usage: screenshot charsmith|namesmith <out.png> [question | import | empty | tooltip | restore | "
                     "notice | help | saved] "
                     "[--language en|ru]\n";
        return 2;
    }
    const QString scene = arguments.size() == 4 ? arguments[3] : QString();
    const QString program = arguments[1];
    // The window makes its game folder the current directory, so resolve the output first.
    const QString output = QFileInfo(arguments[2]).absoluteFilePath();
    QApplication::setApplicationName(program);
    QTemporaryDir folder;
    if (scene != QLatin1String("empty"))
        demo::makeDemoFolder(folder.path().toStdString());
    std::unique_ptr<QWidget> window = makeWindow(program, folder.path().toStdString() + "/");
    if (!window) {
        std::cerr << "unknown program " << qPrintable(program) << '\n';
        return 2;
    }
    window->show();
    pickEntry(*window, 0);
    QPixmap shot;
    if (scene == QLatin1String("question"))
        askAboutAnEdit(*window, shot);
    else if (scene == QLatin1String("import"))
        importBands(*window, folder.path());
    else if (scene == QLatin1String("restore"))
        offerCopies(*window, shot);
    else if (scene == QLatin1String("notice"))
        noticeChange(folder.path(), shot);
    else if (scene == QLatin1String("tooltip"))
        shot = withTooltip(*window);
    else if (scene == QLatin1String("help"))
        shot = helpPage(*window);
    else if (scene == QLatin1String("saved"))
        shot = afterSave(*window);
    if (shot.isNull())
        shot = window->grab();
    if (!shot.save(output)) {
        std::cerr << "cannot write " << qPrintable(output) << '\n';
        return 1;
    }
    return 0;
}
