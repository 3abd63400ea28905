#include "gui/TypingLimit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace gui {

namespace {
// Swallows a typed character that would make the text longer than the limit, and cuts
// pasted or dropped text to what fits. Unlike QLineEdit's maximum length, this leaves
// alone a longer text the program sets.
class LengthLimit : public QObject {
public:
    LengthLimit(QLineEdit &edit, int maxLength)
        : QObject(&edit), m_edit(edit), m_maxLength(maxLength), m_before(edit.text())
    {
        // The edit's own text, not the signal's: after a cut made in textEdited, the edit still
        // sends textChanged with the uncut text it had before the cut.
        connect(&edit, &QLineEdit::textChanged, this, [this] { m_before = m_edit.text(); });
        // textEdited comes before textChanged, so m_before is still the text before the edit.
        connect(&edit, &QLineEdit::textEdited, this, &LengthLimit::cutInsertion);
    }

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
    // Keeps of the text the user put in only as much as fits the limit.
    void cutInsertion(const QString &after)
    {
        if (after.size() <= m_maxLength || after.size() <= m_before.size())
            return;
        qsizetype head = 0;
        while (head < m_before.size() && m_before[head] == after[head])
            ++head;
        qsizetype tail = 0;
        while (tail < m_before.size() - head && m_before[m_before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        const qsizetype inserted = after.size() - head - tail;
        const qsizetype kept = std::max<qsizetype>(0, m_maxLength - (after.size() - inserted));
        m_edit.setText(after.left(head + kept) + after.right(tail));
        m_edit.setCursorPosition(static_cast<int>(head + kept));
    }

    QLineEdit &m_edit;
    int m_maxLength;
    QString m_before; // the text before the user's latest edit
};
} // namespace

void limitTyping(QLineEdit &edit, int maxLength)
{
    edit.installEventFilter(new LengthLimit(edit, maxLength));
}

} // namespace gui
