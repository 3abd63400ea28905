#pragma once
// The help page and the About box of a program: windows of their own beside the main
// window, not modal, so the player reads them while he works. One of each per window;
// asking again brings the one open to the front.
#include <QString>

class QWidget;

namespace gui {

// Shows `html` (the program's help in the language loaded) titled `title`.
void showHelp(QWidget &window, const QString &title, const QString &html);

// Names the program, its version, its licence and the Qt it runs on.
void showAbout(QWidget &window, const QString &program, const QString &version);

} // namespace gui
