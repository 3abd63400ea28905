#pragma once
// A window's GameFileSession, bound to the window: Ctrl+S saves, closing the window leaves the open file, a player's typing into a watched
// edit is a change, and Ctrl+O, the list's menu and drops open other folders
// (FolderOpener). The player answers in message boxes. The window's title names the open
// file, with a '*' while it has unsaved edits, before the window's own caption.
#include "session/GameFileSession.h"

#include <QObject>
#include <QString>

#include <string>

class QLineEdit;
class QWidget;

namespace gui {
class FileListBox;
}

namespace session {

class FolderOpener;

class WindowBinding : public QObject, private Player {
    Q_OBJECT
public:
    // `itemHeight`: the height of a list entry in logical pixels.
    WindowBinding(QWidget &window, gui::FileListBox &files, FileView &view, int itemHeight);

    GameFileSession &session() { return m_session; }
    const GameFileSession &session() const { return m_session; }

    // Lists `folder` (ending with the separator), which becomes the current directory: the
    // list, its tooltip, the folder dialog.
    void listFolder(const std::string &folder);
    // Opens the file list's selected entry, leaving the open file first.
    void openChosen();
    // Saves the open file and closes it; false when the player cancelled.
    bool save();
    // Leaves the open file; false when the player stays on it (selected in the list again).
    bool leave();

    // The player's edits in `edit` are changes; the program's own setText is not.
    void watch(QLineEdit &edit);
    // A change the player made otherwise (an imported portrait).
    void markChanged();
    // The window's own caption, which the title ends with.
    void setCaption(const QString &caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LeaveAnswer askToLeave(const std::string &entry) override;
    bool agreesToSaveWithout(const std::string &question) override;
    void tell(const std::string &notice) override;
    void report(std::exception_ptr failure) override;
    bool stayed();
    // The title for the open file and its unsaved edits.
    void showState();
    // Shows the state when it goes out of scope, however the scope ends.
    struct StateShownAtEnd {
        WindowBinding &binding;
        ~StateShownAtEnd() { binding.showState(); }
    };

    QWidget &m_window;
    QString m_caption; // the window's own title
    gui::FileListBox &m_files;
    int m_itemHeight;
    GameFileSession m_session;
    FolderOpener *m_opener;
};

} // namespace session
