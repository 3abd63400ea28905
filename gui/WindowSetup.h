#pragma once
#include <QSize>
#include <QString>

class QWidget;

namespace gui {

// The main window's settings both programs share: object name "Form1", caption, a fixed
// client size in design units, a title bar with the system menu and the minimise box
// only, and the font "MS Sans Serif" 16 units high (the desktop's sans font where it is
// absent). The window is centred on its screen when shown (see centreOnScreen).
void setUpMainWindow(QWidget &window, const QString &caption, QSize clientUnits);

void centreOnScreen(QWidget &window);
// Return and Enter press the button that has the focus, as on Windows.
void pressButtonsOnReturn(QWidget &window);

} // namespace gui
