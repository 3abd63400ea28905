#pragma once
// The ways a player points a window at another game folder: Ctrl+O and the file list's
// context menu "Open game folder..." (a folder dialog), and dropping a folder or a game
// file on the window. The file list's tooltip shows the full path of the folder listed.
#include "gui/FileDialog.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QWidget;

namespace gui {
class FileListBox;
}

namespace session {

class FolderOpener : public QObject {
    Q_OBJECT
public:
    // `leave` closes the window's open file, asking about unsaved edits first, and tells
    // whether it did; `list` lists a folder (ending with the separator) as the start does.
    FolderOpener(QWidget &window, gui::FileListBox &files, std::function<bool()> leave,
                 std::function<void(const std::string &folder)> list);

    // Leaves the open file, lists `folder`, remembers it as the game folder used last and
    // opens its entry `entry`, if one is given. Nothing when the player stays on the file.
    void open(const std::string &folder, const std::optional<std::string> &entry);

    // The folder now listed, and whether it holds game files: the list's tooltip names it,
    // the folder dialog starts there when it holds game files, else in the game folder used
    // last, else in the home folder; an empty list tells how to go on.
    void setFolder(const std::string &folder, bool holdsGameFiles);
    // Asks for a folder and opens it; nothing when the player cancels.
    void askForFolder();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The texts of the menu entry, the dialog and the empty list in the language loaded.
    void retranslate();

    QWidget &m_window;
    gui::FileListBox &m_files;
    std::function<bool()> m_leave;
    std::function<void(const std::string &folder)> m_list;
    gui::FileDialog m_dialog;
    QAction *m_action;
};

} // namespace session
