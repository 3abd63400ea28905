#pragma once
// A button's caption within its button: the layout tables fix every button's size, and a
// desktop's font (Wine's fallback, a substituted one) can be wider than the one they were
// drawn for. Such a caption takes a smaller font, by half points, until it fits; one that
// fits keeps the window's font.
class QAbstractButton;

namespace gui {

void fitCaption(QAbstractButton &button);

} // namespace gui
