#pragma once
// What both windows do around the open game file: knowing whether the player changed
// anything since it was read, asking before such changes would be lost (another file
// picked, the window closed), saving with Ctrl+S, and asking whether to save without a
// backup copy when none could be made.
#include "platform/Errors.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QWidget;

namespace gui {

class FileListBox;

class EditSession : public QObject {
public:
    // `save` runs the window's own save, with every check and message it has, and tells
    // whether it went through (the file was written and closed).
    EditSession(QWidget &window, FileListBox &files, std::function<bool()> save);

    // The player's edits in `edit` are changes; the program's own setText is not.
    void watch(QLineEdit &edit);
    // A change the player made otherwise (an imported portrait). Nothing while no file is open.
    void markChanged();
    bool hasChanges() const { return m_entry && m_changed; }
    // The file of list entry `entry` is open now, as read, without changes; nothing: no file.
    void setOpenEntry(std::optional<std::string> entry);

    // Whether the open file may be left: without changes at once; with changes after
    // "Save changes to "<entry>"?": Save (only if the save went through), Discard, or
    // Cancel. When it may not, the list's selection is back on the open file.
    bool mayLeave();

    // Runs `write` with a backup copy and a rollback journal first; when no copy can be
    // made, asks "No backup copy could be made (<reason>). Save without one?" and runs it
    // again with the journal alone on Save; when neither can be made, asks "No backup copy
    // and no rollback journal can be made (<reasons>). Save without them? ..." and runs it
    // again with neither on Save. False when the player cancelled: nothing was written then.
    bool writeAskingAboutBackup(const std::function<void(platform::SafetyNet net)> &write);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    FileListBox &m_files;
    std::function<bool()> m_save;
    std::optional<std::string> m_entry; // the open file's list entry
    bool m_changed = false;
};

} // namespace gui
