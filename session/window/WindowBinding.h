#pragma once
// A window's GameFileSession, bound to the window: Ctrl+S saves, closing the window leaves the open file, a player's
// typing into a watched edit is a change, and Ctrl+O, the list's menu and drops open other folders (FolderOpener). The
// player answers in message boxes. The window's title names the open file, with a '*' while it has unsaved edits,
// before the window's own caption. A change of the open file by another program is told at once, with "Reload" and
// "Keep my edits" (nothing is ever written because of it), and the file list follows the listed folders.
#include "session/GameFileSession.h"
#include "session/window/RestoreDialog.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QAction;
class QLineEdit;
class QWidget;

namespace gui {
class FileListBox;
}

namespace session {

class DiskWatcher;
class EditHistory;
class FolderOpener;

class WindowBinding : public QObject, private Player {
    Q_OBJECT
public:
    // `itemHeight`: the height of a list entry in logical pixels.
    // A window deletes its binding first in its own destructor, so that nothing of it runs on
    // a window half taken down.
    WindowBinding(QWidget &window, gui::FileListBox &files, FileView &view, int itemHeight);

    GameFileSession &session() { return m_session; }
    const GameFileSession &session() const { return m_session; }

    // Lists `folder` (ending with the separator), which becomes the current directory: the
    // list, its tooltip, the folder dialog. `listing`, when given, is its listing just made.
    void listFolder(const std::string &folder, std::optional<std::vector<std::string>> listing = std::nullopt);
    // Opens the file list's selected entry, leaving the open file first.
    void openChosen();
    // Saves the open file and closes it; false when the player cancelled.
    bool save();
    // Leaves the open file; false when the player stays on it (selected in the list again).
    bool leave();
    // Ctrl+R and the list's menu: offers the open file's backup copies and puts the chosen
    // one back (asking first when there are unsaved edits).
    void restoreChosen();

    // The player's edits in `edit` are changes; the program's own setText is not.
    void watch(QLineEdit &edit);
    // A change the player made otherwise (an imported portrait).
    void markChanged();
    // The window's own caption, which the title ends with.
    void setCaption(const QString &caption);
    // The window's help page (HTML in the language loaded), shown by F1 and the list's menu,
    // which offers the About box too.
    void setHelp(std::function<QString()> html);
    void showHelp();
    // How the window names a field's code in what it says of the file (the restore dialog);
    // the catalogue's caption of the language loaded unless the window says otherwise.
    void setFieldCaption(FieldCaption caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LeaveAnswer askToLeave(const std::string &entry) override;
    bool agreesToSaveWithout(const platform::Phrase &question, platform::SafetyNet instead) override;
    void tell(const platform::Phrase &notice) override;
    void report(std::exception_ptr failure) override;
    bool stayed();
    // The title for the open file and its unsaved edits, and the file watched.
    void showState();
    // Shows the state when it goes out of scope, however the scope ends.
    struct StateShownAtEnd {
        WindowBinding &binding;
        ~StateShownAtEnd() { binding.showState(); }
    };
    // "Saved GAME1.GAM at 14:02; copy No. 12 in backups", in the language loaded.
    static QString savedNote(const GameFileSession::SaveDone &saved);
    // Another program changed the open file: asks once per opening whether to read it again.
    void tellOfChange();
    // The system refused a watch: other programs' changes are noticed at the save only.
    void tellUnwatched();
    // Files appeared or vanished in the listed folders: the list shows them, the selection
    // stays where it was.
    void relist();

    QWidget &m_window;
    QString m_caption; // the window's own title
    gui::FileListBox &m_files;
    int m_itemHeight;
    GameFileSession m_session;
    FolderOpener *m_opener;
    EditHistory *m_history;
    unsigned long m_historyOpening = 0; // the opening whose edits the history holds
    DiskWatcher *m_watcher;
    QAction *m_restore; // the list's menu entry
    FieldCaption m_fieldCaption;
    QAction *m_help;
    QAction *m_about;
    std::function<QString()> m_helpText;
    QString m_savedNote;             // what the last save did, shown until another file or folder
    unsigned long m_toldOpening = 0; // the opening whose change was told (0: none)
};

} // namespace session
