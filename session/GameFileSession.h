#pragma once
// What a window does with the game files of a folder, without the window: lists the
// folder, holds one of its files open at a time (telling what opening found beside it),
// knows whether the player changed anything since it was read, asks before such changes
// would be lost, and saves, asking whether to save without a backup copy (or without a
// copy and a journal) when none can be made.
//
// Each window gives only what differs: which fields it reads and writes and how it shows
// a file (FileView), and how the player answers and is told things (Player).
#include "gamedata/GameContent.h"
#include "gamedata/GameFile.h"
#include "gamedata/NameCodec.h"
#include "platform/Errors.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace session {

enum class LeaveAnswer { Save, Discard, Cancel };

class Player {
public:
    virtual ~Player() = default;
    // "Save changes to "<entry>"?"
    virtual LeaveAnswer askToLeave(const std::string &entry) = 0;
    // `question` says what cannot be made and asks whether to save without it, with what
    // `instead` names; true: save.
    virtual bool agreesToSaveWithout(const platform::Phrase &question, platform::SafetyNet instead) = 0;
    // Something the player must know that is no failure (what opening found beside the file).
    virtual void tell(const platform::Phrase &notice) = 0;
    // Why the save the player chose while leaving a file failed; the file stays open.
    virtual void report(std::exception_ptr failure) = 0;
};

class FileView {
public:
    // Writes the edits taken from the window, with the safety net it is given.
    using Write = std::function<void(platform::SafetyNet net)>;

    virtual ~FileView() = default;
    // Reads `file` and shows it; a read that fails raises before anything is shown.
    virtual void showFile(gamedata::GameFile &file) = 0;
    // Shows that no file is open.
    virtual void clearFile() = 0;
    // The game files of `folder` are listed now.
    virtual void folderListed(const std::string &folder) { (void)folder; }
    // The edits the window shows, as bytes it can be put back to (undo and redo): two equal
    // states show the same.
    virtual std::string editState() = 0;
    virtual void showEditState(const std::string &state) = 0;
    // Takes what the window shows into what a save writes, refusing before anything is
    // written what cannot be stored, and returns the write (run once, or once more with a
    // smaller safety net).
    virtual Write takeEdits(gamedata::GameFile &file) = 0;
};

class GameFileSession {
public:
    GameFileSession(FileView &view, Player &player);

    // Lists the game files of `folder` (ending with the separator), or takes `listing` as
    // its listing when one was just made; an open file stays open.
    void listFolder(const std::string &folder, std::optional<std::vector<std::string>> listing = std::nullopt);
    // Takes `folder` as the folder of the files opened, without listing it (a file given by
    // its path: the command line).
    void enterFolder(const std::string &folder);
    const std::string &folder() const { return m_folder; }
    const std::vector<std::string> &entries() const { return m_entries; }

    // Leaves the open file (see leave) and opens list entry `entry`; false when the player
    // stays on the open file. A file that cannot be opened or read raises its error, and no
    // file is open then.
    bool open(const std::string &entry);
    // Takes the window's edits and writes them (asking when no copy or journal can be
    // made), then closes the file: true when it was written or no file is open; false when
    // the player cancelled. A refusal or failure raises, with the file still open.
    bool save();
    // What the last save() wrote: the file's list entry and the number of the backup copy
    // that save made (empty when it made none); nothing when the last save() wrote nothing.
    struct SaveDone {
        std::string entry;
        std::string copyNumber;
    };
    const std::optional<SaveDone> &lastSave() const { return m_lastSave; }
    // Closes the open file, after "Save changes ...?" when it has unsaved changes (Save
    // saves first and stays when that fails; Cancel stays): false when the player stays.
    bool leave();
    // Reads the open file again, dropping its unsaved changes without a question.
    void reload();

    // A backup copy of the open file, as a restore offers it.
    struct Copy {
        std::string path;
        std::string number;               // as its name gives it: "12"; empty for a name of another form
        std::string madeUtc;              // when it was made: "2026-12-15 10:30:12" (UTC)
        platform::Phrase refusal;         // why it cannot be restored; empty when it can
        gamedata::ContentChanges changes; // what a restore would change
        // Its number and time, "No. 12, 2026-12-15 10:30:12 UTC" (its file name when it has none).
        platform::Phrase Label() const;
    };
    // The open file's copies, newest first (none while no file is open).
    std::vector<Copy> backupCopies(const gamedata::NameCodec &names) const;
    // The copies of the game file at `fullPath`, which holds `content`, newest first.
    static std::vector<Copy> BackupCopiesOf(const std::string &fullPath, const gamedata::GameContent &content,
                                            const gamedata::NameCodec &names);
    // Puts the copy at `copyPath` back in place of the open file, dropping unsaved changes,
    // as a save writes (GameFile::WriteWhole): refused (EFileChanged) when another program
    // changed the file since it was read; the file's present content is copied into the
    // backups first (so the restore can itself be undone) and a journal written, asking as a
    // save asks when they cannot be made. The file is read again in any case: false when the
    // player declined, a failure raises with the file as it was.
    bool restore(const std::string &copyPath);

    // Whether the player changed something since the file was read; nothing while no file
    // is open.
    void setChanged(bool changed) { m_changed = changed && m_file != nullptr; }
    bool hasChanges() const { return m_file && m_changed; }
    gamedata::GameFile *file() const { return m_file.get(); }
    // The open file's list entry, or nothing.
    const std::optional<std::string> &openEntry() const { return m_entry; }
    // How many files were opened so far: tells one opening of a file from the next.
    unsigned long openings() const { return m_openings; }

private:
    void close();
    bool writeAskingAboutSafetyNet(const FileView::Write &write);

    FileView &m_view;
    Player &m_player;
    std::string m_folder;
    std::vector<std::string> m_entries;
    std::unique_ptr<gamedata::GameFile> m_file;
    std::optional<std::string> m_entry;
    std::optional<SaveDone> m_lastSave;
    bool m_changed = false;
    unsigned long m_openings = 0;
};

} // namespace session
