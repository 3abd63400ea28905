#pragma once
// The windows' side of the language (catalogue/Language.h): windows that follow a change
// of it, and the choice of it in a list's context menu.
#include <functional>

class QWidget;

namespace gui {

// Runs `retranslate` now, and again whenever `window` hears that the language changed.
void followLanguage(QWidget &window, std::function<void()> retranslate);

// Offers every language in `list`'s context menu; a choice is loaded and remembered.
void addLanguageActions(QWidget &list);

} // namespace gui
