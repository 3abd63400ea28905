#pragma once
class QLineEdit;

namespace gui {

// Lets the user type at most `maxLength` characters into `edit`, while a longer text the
// program sets (a name that fills its whole field) is still shown whole.
void limitTyping(QLineEdit &edit, int maxLength);

} // namespace gui
