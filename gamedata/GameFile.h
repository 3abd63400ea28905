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
// read back, so the file is as it was before the save. A save that would change no byte
// writes nothing (but still refuses when another program changed the file).
//
// Before the first byte of the file changes, a save copies the whole file into the
// backups folder beside it (platform/Backups.h), writes its rollback journal beside it
// (SaveJournal.h) and flushes it, and only then makes its last check that the file is
// unchanged; once the file is flushed, the journal is deleted. A save that fails and
// leaves the file as it was deletes its copy too.
//
// Opening a file beside which a journal is left acts on it only when the journal is
// the user's own (a regular file of the user who runs the program and owns the game
// file, which nobody else may write), fits the file's layout, and the file is provably
// in a state that journal's save left: put back as it was before that save when the
// save was cut short; nothing to do when it was whole or had not begun (the journal is
// deleted). A journal that does not match is renamed aside, one that is not trusted is
// left alone, and OpeningNotice says so.
//
// A saved game holds up to SlotCount records from its FirstRecordOffset. Record i
// counts as present for the editor when its offset is below the file's size, name i
// for the renamer when the name's offset is not above it. An offset below 4 (the name
// of record 0 would cover the offset field itself), or a saved game too short to hold
// the field, has no record and no name. Every size query, seek and transfer is checked: a failure raises
// EReadError or EWriteError with the system's text.
#include "foundation/FileStreamEX.h"
#include "gamedata/CharacterRecord.h"
#include "gamedata/GameFileName.h"
#include "gamedata/JournalProof.h"
#include "gamedata/SaveJournal.h"
#include "platform/Backups.h"
#include "platform/Errors.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gamedata {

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
    // What opening has to say about a journal it found beside the file; empty: nothing.
    const platform::Phrase &OpeningNotice() const { return m_notice; }
    const std::string &FullPath() const { return m_stream.FullPath(); }
    // Whether `path` names the file this object read (a link or another name included).
    bool IsFile(const std::string &path) const;
    // Every byte the file holds now, read through the open file (others may not read it while
    // it is held, on Windows); a read that fails raises EReadError.
    std::vector<std::uint8_t> ReadWhole();
    // The path of the backup copy the last save made and kept; empty when it made none.
    const std::string &SavedCopy() const { return m_savedCopy; }
    // Whether another program changed, replaced or deleted the file since it was read: the
    // check a save makes before it writes (false when the system cannot tell).
    bool ChangedSinceRead();

    // Reads every present record into its slot (bytes past the end of the file are
    // zero), clears the absent slots, and returns the ListName of each present one.
    std::vector<std::string> ReadCharacterSlots(SlotArray &slots);
    // Writes the slots that ReadCharacterSlots found present, whole, where they were read.
    // With CopyAndJournal, a copy that cannot be made stops the save before its first byte
    // with EBackupFailed (the player may save again with JournalOnly), or, when the journal
    // cannot be written either, with ENoSafetyNet (the player may save with Nothing).
    void WriteCharacterSlots(const SlotArray &slots, platform::SafetyNet net = platform::SafetyNet::CopyAndJournal);

    // The name of each record, in the game's encoding, read within its 16-byte field up
    // to its first zero byte: one for a character file, seven for a saved game (absent: empty).
    std::vector<std::string> ReadPartyNames();
    // The index of every name ReadPartyNames found present, ascending.
    std::vector<int> PresentNames() const;
    // Writes the field of every present name, `fields` holding one for each index of
    // PresentNames() and no other.
    void WritePartyNames(const std::map<int, NameField> &fields,
                         platform::SafetyNet net = platform::SafetyNet::CopyAndJournal);

    // Writes `contents` as the whole file, in place (a backup copy put back): the file
    // keeps its owner, mode, names and lock, and the save's guarantees hold (a backup copy
    // of what it holds now and a journal of the whole file first, EFileChanged when another
    // program changed it since it was read, EBackupFailed, ENoJournal or ENoSafetyNet when
    // what `net` asks for cannot be made). Afterwards the file is known as one piece.
    void WriteWhole(const std::vector<std::uint8_t> &contents,
                    platform::SafetyNet net = platform::SafetyNet::CopyAndJournal);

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
    enum class Presence { Record, Name, Whole };

    void recoverUnfinishedSave();
    std::string otherNamesJournal();
    platform::Phrase distrustOf(const platform::FileInfo &journal);
    void actOnJournal(const SaveJournal &journal, const std::string &journalPath);
    std::vector<Bytes> bytesUnder(const SaveJournal &journal, std::int64_t size);
    void putBackFromJournal(const SaveJournal &journal);
    void setJournalAside(const std::string &journalPath, platform::Phrase finding);
    platform::Phrase writeJournal(const std::vector<Bytes> &contents, std::int64_t newSize,
                                  std::optional<platform::PendingFile> &written);
    platform::Phrase deleteJournal();

    std::vector<Place> placesOf(Presence rule, std::optional<std::int32_t> firstRecordOffset) const;
    void readPieces(Presence rule);
    std::optional<std::int32_t> readFirstRecordOffset(std::int64_t size);
    Bytes readAt(std::int64_t offset, int count, std::int64_t size);

    void save(Presence rule, const std::vector<Bytes> &contents, platform::SafetyNet net);
    bool changesNothing(const std::vector<Bytes> &contents, std::int64_t newSize) const;
    std::optional<platform::BackupCopy> prepare(const std::vector<Bytes> &contents, std::int64_t newSize,
                                                platform::SafetyNet net);
    void checkBeforeWriting();
    void checkUnchanged();
    [[noreturn]] void raiseUnchecked(platform::Phrase reason);
    bool writeAll(const std::vector<Bytes> &contents, std::int64_t newSize);
    bool putBack();
    void takeStateAfterWriting();

    TFileStreamEX m_stream;
    TFileKind m_kind;
    std::string m_journalPath;                       // beside the file the path resolves to
    std::string m_savedCopy;                         // the backup copy the last save kept
    std::optional<Presence> m_readAs;                // how the file was read; nothing is written before
    std::vector<Piece> m_pieces;                     // in ascending order
    platform::FileState m_identity;                  // the file as opened: device and inode
    std::optional<platform::FileState> m_state;      // size and time the next save expects
    std::int64_t m_size = 0;                         // the size the last certain content had
    std::optional<std::int32_t> m_firstRecordOffset; // as read; never written
    bool m_recovered = false;                        // opening undid an unfinished save
    platform::Phrase m_notice;                       // what opening found beside the file
    bool m_touched = false;                          // the save under way changed the file
    bool m_journalOnDisk = false; // a failed save left its journal: it holds what the file held before
};

// "The last save of "<path>" did not finish; the file was put back as it was before that save."
platform::Phrase UnfinishedSaveText(const std::string &fullPath);

// "A rollback journal of "<path>" was left alone: <why>. The file was opened as it is."
platform::Phrase JournalLeftAloneText(const std::string &fullPath, platform::Phrase why);

// Opens the file exclusively for reading and writing; nothing for another extension.
// A file that cannot be opened raises EFOpenError.
std::unique_ptr<GameFile> OpenGameFile(const std::string &path);

} // namespace gamedata
