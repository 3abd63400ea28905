#include "session/window/EditHistory.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWidget>

#include <utility>
#include <vector>

namespace session {

namespace {

// A run of the state that a step changed: its bytes before and after.
struct Change {
    std::size_t offset;
    std::string before;
    std::string after;
};

// The runs in which `to` differs from `from` (one run of the whole state when their sizes
// differ): what a step holds, a few bytes for an edited value or name.
std::vector<Change> changesBetween(const std::string &from, const std::string &to)
{
    if (from.size() != to.size())
        return {{0, from, to}};
    std::vector<Change> changes;
    for (std::size_t at = 0; at < from.size();) {
        if (from[at] == to[at]) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < from.size() && from[end] != to[end])
            ++end;
        changes.push_back({at, from.substr(at, end - at), to.substr(at, end - at)});
        at = end;
    }
    return changes;
}

// `state` with each run put back as it was before the step (`forward` false) or after it.
std::string applied(std::string state, const std::vector<Change> &changes, bool forward)
{
    for (const Change &change : changes) {
        const std::string &from = forward ? change.before : change.after;
        const std::string &to = forward ? change.after : change.before;
        state.replace(change.offset, from.size(), to);
    }
    return state;
}

// One step: what it changed of the state, undone from and redone onto the state shown.
class EditStep : public QUndoCommand {
public:
    EditStep(EditHistory &history, const std::string &before, const std::string &after)
        : m_history(history), m_changes(changesBetween(before, after))
    {
    }
    void undo() override { m_history.show(applied(m_history.current(), m_changes, false)); }
    void redo() override
    {
        // Pushed after the window already shows it.
        if (!std::exchange(m_pushed, true))
            return;
        m_history.show(applied(m_history.current(), m_changes, true));
    }

private:
    EditHistory &m_history;
    std::vector<Change> m_changes;
    bool m_pushed = false;
};

bool isRedo(const QKeyEvent &key)
{
    return key.keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

} // namespace

EditHistory::EditHistory(QObject *parent, QWidget &window, FileView &view, std::function<void(bool changed)> changed)
    : QObject(parent), m_view(view), m_changed(std::move(changed)), m_stack(new QUndoStack(this)),
      m_undo(new QAction(&window)), m_redo(new QAction(&window))
{
    m_stack->setUndoLimit(UndoLimit);
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {m_undo, m_redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        window.addAction(action);
    }
    connect(m_undo, &QAction::triggered, m_stack, &QUndoStack::undo);
    connect(m_redo, &QAction::triggered, m_stack, &QUndoStack::redo);
    connect(m_stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(m_stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    connect(m_stack, &QUndoStack::indexChanged, this, [this] { m_changed(!m_stack->isClean()); });
}

void EditHistory::start(bool open)
{
    m_stack->clear();
    m_open = open;
    m_current = open ? m_view.editState() : std::string();
}

void EditHistory::record()
{
    if (!m_open)
        return;
    std::string now = m_view.editState();
    if (now != m_current) {
        m_stack->push(new EditStep(*this, m_current, now));
        m_current = std::move(now);
    }
    m_changed(!m_stack->isClean());
}

void EditHistory::show(const std::string &state)
{
    m_view.showEditState(state);
    m_current = state;
}

void EditHistory::watch(QLineEdit &edit)
{
    edit.installEventFilter(this);
    connect(&edit, &QLineEdit::editingFinished, this, [this] { record(); });
}

bool EditHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto *edit = qobject_cast<QLineEdit *>(watched);
    const bool undo = key->matches(QKeySequence::Undo);
    if (!edit || (!undo && !isRedo(*key)))
        return false;
    const bool own = undo ? edit->isUndoAvailable() : edit->isRedoAvailable();
    // Not overridden: the window's own shortcut takes the key.
    return !own;
}

} // namespace session
