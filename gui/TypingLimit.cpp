#include "gui/TypingLimit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace gui {

namespace {
// Swallows a typed character that would make the text longer than the limit. Unlike
// QLineEdit's maximum length, this leaves alone a longer text the program sets.
class LengthLimit : public QObject {
public:
    LengthLimit(QLineEdit &edit, int maxLength) : QObject(&edit), m_edit(edit), m_maxLength(maxLength) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        return m_edit.text().size() - m_edit.selectedText().size() >= m_maxLength;
    }

private:
    QLineEdit &m_edit;
    int m_maxLength;
};
} // namespace

void limitTyping(QLineEdit &edit, int maxLength)
{
    edit.installEventFilter(new LengthLimit(edit, maxLength));
}

} // namespace gui
