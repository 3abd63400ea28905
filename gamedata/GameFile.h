#pragma once
// The one open game file: a character file (*.CHR) or a saved game (*.GAM), opened
// exclusively, read once, and written back in place.
//
// The object owns the stream and remembers what it read from it: which records or
// names are present and where, the bytes of each as read, and the file's identity and
// state at reading (device and inode, size, modification time, FirstRecordOffset). A
// save writes exactly the records or names that were read, each at the offset it was
// read from, and only once it has checked that the path still names that file and
// that nothing of it changed since. A save that fails part-way puts the bytes it had
// read back, so the file is as it was before the save. Before anything is written, the
// whole file is copied into the backups folder beside it (see BackupPolicy).
//
// Before the first byte of the file changes, a save writes its rollback journal beside
// it (SaveJournal.h) and flushes it; once the file is flushed, the journal is deleted.
// Opening a file whose journal is left (its save was cut short by a crash or a power
// cut; the lock tells that its writer is gone) puts the file back as it was before
// that save, unless the save had already written everything.
//
// A saved game holds up to SlotCount records from its FirstRecordOffset. Record i
// counts as present for the editor when its offset is below the file's size, name i
// for the renamer when the name's offset is not above it. An offset below 4 (the name
// of record 0 would cover the offset field itself), or a saved game too short to hold
// the field, has no record and no name. Every size query, seek and transfer is checked: a failure raises
// EReadError or EWriteError with the system's text.
#include "foundation/FileStreamEX.h"
#include "gamedata/CharacterRecord.h"
#include "gamedata/SaveJournal.h"
#include "platform/Errors.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gamedata {

// Whether a save first copies the whole file into the backups folder beside it
// (platform/Backups.h). A copy that cannot be made stops a Required save before its first
// byte with EBackupFailed; the player may then save again with Skip.
enum class BackupPolicy { Required, Skip };

// The kind of a game file, told by its extension; fkNone before the first file is opened.
enum TFileKind : std::uint8_t { fkNone = 0, fkCharacter = 1, fkSavedGame = 2 };

// The file was replaced, deleted or changed by another program since it was read.
class EFileChanged : public platform::EStreamError {
public:
    explicit EFileChanged(const std::string &fullPath);
};

class GameFile {
public:
    // Opens `path` exclusively for reading and writing as a file of `kind`; a file that
    // cannot be opened raises EFOpenError.
    GameFile(const std::string &path, TFileKind kind);

    TFileKind Kind() const { return m_kind; }
    // Whether opening put the file back after a save that did not finish (UnfinishedSaveText).
    bool RecoveredUnfinishedSave() const { return m_recovered; }
    const std::string &FullPath() const { return m_stream.FullPath(); }
    // Whether `path` names the file this object read (a link or another name included).
    bool IsFile(const std::string &path) const;

    // Reads every present record into its slot (bytes past the end of the file are
    // zero), clears the absent slots, and returns the ListName of each present one.
    std::vector<std::string> ReadCharacterSlots(SlotArray &slots);
    // Writes the slots that ReadCharacterSlots found present, whole, where they were read.
    void WriteCharacterSlots(const SlotArray &slots, BackupPolicy backup = BackupPolicy::Required);

    // The name of each record, in the game's encoding, read within its 16-byte field up
    // to its first zero byte: one for a character file, seven for a saved game (absent: empty).
    std::vector<std::string> ReadPartyNames();
    // The index of every name ReadPartyNames found present, ascending.
    std::vector<int> PresentNames() const;
    // Writes the field of every present name, `fields` holding one for each index of
    // PresentNames() and no other.
    void WritePartyNames(const std::map<int, NameField> &fields, BackupPolicy backup = BackupPolicy::Required);

private:
    using Bytes = std::vector<std::uint8_t>;
    // One record or name field as this object knows the file to hold it.
    struct Piece {
        int Index;
        std::int64_t Offset;
        int Size;     // the bytes a save writes
        Bytes OnDisk; // what the file holds there (shorter where the file ends)
        bool Certain; // false after a failed save that could not be undone
    };
    enum class Presence { Record, Name };

    bool recoverUnfinishedSave();
    void putBackFromJournal(const SaveJournal &journal);
    bool holdsWhatWasSaved(const SaveJournal &journal, std::int64_t size);
    void writeJournal(const std::vector<Bytes> &contents, std::int64_t newSize);
    std::string deleteJournal();

    void readPieces(Presence rule);
    std::optional<std::int32_t> readFirstRecordOffset(std::int64_t size);
    Bytes readAt(std::int64_t offset, int count, std::int64_t size);

    void save(Presence rule, const std::vector<Bytes> &contents, BackupPolicy backup);
    void makeBackup();
    void checkUnchanged();
    [[noreturn]] void raiseUnchecked(const std::string &reason);
    bool writeAll(const std::vector<Bytes> &contents, std::int64_t newSize);
    bool putBack();
    void takeStateAfterWriting();

    TFileStreamEX m_stream;
    TFileKind m_kind;
    std::optional<Presence> m_readAs;                // how the file was read; nothing is written before
    std::vector<Piece> m_pieces;                     // in ascending order
    platform::FileState m_identity;                  // the file as opened: device and inode
    std::optional<platform::FileState> m_state;      // size and time the next save expects
    std::int64_t m_size = 0;                         // the size the last certain content had
    std::optional<std::int32_t> m_firstRecordOffset; // as read; never written
    bool m_recovered = false;                        // opening undid an unfinished save
    bool m_touched = false;                          // the save under way changed the file
    bool m_journalOnDisk = false; // a failed save left its journal: it holds what the file held before
};

// "The last save of "<path>" did not finish; the file was put back as it was before that save."
std::string UnfinishedSaveText(const std::string &fullPath);

// 1 for ".CHR", 2 for ".GAM" (without regard to case), 0 for any other extension.
TFileKind GameFileKind(const std::string &path);

// Opens the file exclusively for reading and writing; nothing for another extension.
// A file that cannot be opened raises EFOpenError.
std::unique_ptr<GameFile> OpenGameFile(const std::string &path);

} // namespace gamedata
