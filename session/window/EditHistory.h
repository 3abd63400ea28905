#pragma once
// Undo and redo of the edits of the open file, across its characters: each step holds the
// bytes of the state the window shows (FileView::editState) that it changed, before and
// after, and at most UndoLimit steps are kept. Ctrl+Z undoes,
// Ctrl+Shift+Z and Ctrl+Y redo; inside an edit that has typing of its own to undo, the
// edit's own undo goes first. The history empties when another file is opened or the file
// is saved; back at the state read, the file counts as unchanged.
#include "session/GameFileSession.h"

#include <QObject>

#include <functional>
#include <string>

class QAction;
class QLineEdit;
class QUndoStack;
class QWidget;

namespace session {

class EditHistory : public QObject {
public:
    // `changed` hears whether the window now differs from the state read; the undo and redo
    // keys are the window's.
    EditHistory(QObject *parent, QWidget &window, FileView &view, std::function<void(bool changed)> changed);

    // A file was opened, or none is open (`open` false): every step is forgotten, and the
    // state shown now is the one read.
    void start(bool open);
    // The window's edits may have made a step (an edit left, a picture or character taken in):
    // it is kept when the state differs from the last one kept.
    void record();
    // Lets `edit` keep Ctrl+Z and Ctrl+Y to itself only while it has typing of its own to undo
    // or redo.
    void watch(QLineEdit &edit);

    // Puts `state` on screen as the state now (undo and redo).
    void show(const std::string &state);
    // The state last kept or shown.
    const std::string &current() const { return m_current; }

    // The steps kept: older ones are forgotten (and the file then counts as changed until
    // it is saved, however far back the player undoes).
    static constexpr int UndoLimit = 1000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FileView &m_view;
    std::function<void(bool changed)> m_changed;
    QUndoStack *m_stack;
    QAction *m_undo;
    QAction *m_redo;
    std::string m_current; // the state last kept or shown
    bool m_open = false;   // a file is open
};

} // namespace session
