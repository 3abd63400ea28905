/*
 * Gives a main window its name, caption, fixed size, title bar and font, centres it on its screen,
 * and lets Return press the focused button.
 */
#include "gui/WindowSetup.h"

#include <QPushButton>

#include "gui/Geometry.h"

#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

namespace gui {

namespace {
QFont windowFont()
{
    const QString wanted = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::families().contains(wanted) ? QFont(wanted)
                                                            : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // 16 units become 11 pixels (10.67 rounded).
    font.setPixelSize(unitsToPixels(16));
    return font;
}
} // namespace

void setUpMainWindow(QWidget &window, const QString &caption, QSize clientUnits)
{
    window.setObjectName(QStringLiteral("Form1"));
    window.setWindowTitle(caption);
    // CustomizeWindowHint switches the default title bar off, so just the parts listed appear; the
    // maximise button is left out because the size is fixed.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(unitsToPixels(clientUnits));
    window.setFont(windowFont());
}

void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
        // The frame includes the title bar, so the whole window is centred, in the area that
        // taskbars leave free.
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

void pressButtonsOnReturn(QWidget &window)
{
    // Reaches only the buttons that exist at this moment, so it must follow their creation.
    for (QPushButton *button : window.findChildren<QPushButton *>())
        button->setAutoDefault(true);
}

} // namespace gui
