#pragma once
class QLineEdit;

namespace gui {

// Lets the user type, paste or drop at most `maxLength` characters into `edit` (pasted
// text is cut to what fits), while a longer text the program sets (a name that fills its
// whole field) is still shown whole.
void limitTyping(QLineEdit &edit, int maxLength);

} // namespace gui
