#include "gamedata/GameFile.h"

#include "platform/AsciiCase.h"
#include "platform/Backups.h"
#include "platform/DurableFile.h"

#include <algorithm>

namespace gamedata {

namespace {

// Below this a FirstRecordOffset would put the name of record 0, which a save rewrites,
// over the offset field itself; from it on the field lies under bytes no program changes.
constexpr std::int64_t LowestRecordOffset = FirstRecordOffsetPosition - HeroName.Offset + 4;
// Far above any game file; a larger one is not copied whole into memory.
constexpr std::int64_t MaxBackupSize = 256 * 1024 * 1024;
// A saved game shorter than this has no offset field.
constexpr std::int64_t OffsetFieldEnd = FirstRecordOffsetPosition + 4;

} // namespace

EFileChanged::EFileChanged(const std::string &fullPath)
    : EStreamError("The file \"" + fullPath +
                   "\" was changed by another program after it was opened; nothing was written. Pick the file "
                   "again to load it.")
{
}

std::string UnfinishedSaveText(const std::string &fullPath)
{
    return "The last save of \"" + fullPath + "\" did not finish; the file was put back as it was before that save.";
}

GameFile::GameFile(const std::string &path, TFileKind kind)
    : m_stream(path, platform::fmOpenReadWrite, false), m_kind(kind)
{
    m_recovered = recoverUnfinishedSave();
}

// The journal a save left
//
// Only the holder of the file's lock writes a journal, and we hold it now: a journal
// found here belongs to a save whose program died. An incomplete one was never acted
// on, one for another file (same name, other inode) is not ours to apply, and one whose
// save had written everything needs nothing undone: each is deleted and the file left
// alone. Otherwise the file gets its old bytes and size back. Should that fail, the
// file is not opened (its bytes are a mix) and the journal stays for the next attempt.
bool GameFile::recoverUnfinishedSave()
{
    const std::string journalPath = JournalPath(FullPath());
    std::vector<std::uint8_t> bytes;
    try {
        if (!platform::ReadFileIfExists(journalPath, MaxJournalSize, bytes))
            return false;
    } catch (const platform::EStreamError &error) {
        throw platform::EFOpenError(FullPath(), "Its save journal could not be read (" + error.Message() + ")");
    }
    platform::FileState state;
    if (!m_stream.QueryState(state))
        throw platform::EFOpenError(FullPath(), m_stream.FailureText());
    const std::optional<SaveJournal> journal = DecodeJournal(bytes);
    if (!journal || journal->Device != state.Device || journal->Inode != state.Inode ||
        holdsWhatWasSaved(*journal, state.Size)) {
        deleteJournal(); // should this fail, the next open decides again, the same way
        return false;
    }
    putBackFromJournal(*journal);
    deleteJournal(); // should this fail, the next open puts back the same bytes again
    return true;
}

// Whether every piece of the file already holds what the save wrote, at the size it left.
bool GameFile::holdsWhatWasSaved(const SaveJournal &journal, std::int64_t size)
{
    if (size != journal.SizeAfter)
        return false;
    for (const JournalPiece &piece : journal.Pieces) {
        if (piece.Offset > size || piece.AfterSize > size - piece.Offset)
            return false;
        if (Checksum(readAt(piece.Offset, static_cast<int>(piece.AfterSize), size)) != piece.AfterChecksum)
            return false;
    }
    return true;
}

void GameFile::putBackFromJournal(const SaveJournal &journal)
{
    bool restored = true;
    for (const JournalPiece &piece : journal.Pieces) {
        const auto count = static_cast<std::int32_t>(piece.Before.size());
        restored = restored && m_stream.WriteAt(piece.Offset, piece.Before.data(), count) == count;
    }
    restored = restored && m_stream.Truncate(journal.SizeBefore) && m_stream.FlushToDisk();
    if (!restored)
        throw platform::EFOpenError(FullPath(), "Its last save did not finish, and it could not be put back as it "
                                                "was (" +
                                                    m_stream.FailureText() + "); its save journal is kept");
}

// Writes what the pieces hold now, and what the save will write there, beside the file.
void GameFile::writeJournal(const std::vector<Bytes> &contents, std::int64_t newSize)
{
    SaveJournal journal{m_identity.Device, m_identity.Inode, m_size, newSize, {}};
    for (std::size_t i = 0; i < m_pieces.size(); ++i)
        journal.Pieces.push_back({m_pieces[i].Offset, m_pieces[i].OnDisk,
                                  static_cast<std::uint32_t>(contents[i].size()), Checksum(contents[i])});
    const Bytes bytes = EncodeJournal(journal);
    try {
        platform::WriteFileDurably(JournalPath(FullPath()), bytes.data(), bytes.size());
    } catch (const platform::EStreamError &error) {
        raiseUnchecked("Its save journal could not be written (" + error.Message() + ")");
    }
    m_journalOnDisk = true;
}

// Deletes the journal; why that failed, or an empty text.
std::string GameFile::deleteJournal()
{
    const std::string failure = platform::DeleteFileDurably(JournalPath(FullPath()));
    m_journalOnDisk = m_journalOnDisk && !failure.empty();
    return failure;
}

bool GameFile::IsFile(const std::string &path) const
{
    platform::FileState named;
    platform::SystemError error;
    return m_readAs && platform::QueryPathState(path, named, error) && named.SameFile(m_identity);
}

// Reading

std::vector<std::string> GameFile::ReadCharacterSlots(SlotArray &slots)
{
    readPieces(Presence::Record);
    std::vector<std::string> listNames;
    for (CharacterRecord &slot : slots)
        slot.fill(0);
    for (const Piece &record : m_pieces) {
        CharacterRecord &slot = slots[static_cast<std::size_t>(record.Index)];
        std::copy(record.OnDisk.begin(), record.OnDisk.end(), slot.begin());
        const NameField listName = GetListName(slot);
        listNames.emplace_back(listName.begin(), listName.end());
    }
    return listNames;
}

std::vector<std::string> GameFile::ReadPartyNames()
{
    readPieces(Presence::Name);
    std::vector<std::string> names(m_kind == fkCharacter ? 1 : SlotCount);
    for (const Piece &name : m_pieces) {
        const auto end = std::find(name.OnDisk.begin(), name.OnDisk.end(), 0);
        names[static_cast<std::size_t>(name.Index)].assign(name.OnDisk.begin(), end);
    }
    return names;
}

void GameFile::readPieces(Presence rule)
{
    m_pieces.clear();
    m_readAs.reset();
    platform::FileState state;
    if (!m_stream.QueryState(state))
        throw platform::EReadError(FullPath(), m_stream.FailureText());

    const int within = rule == Presence::Record ? 0 : HeroName.Offset;
    const int size = rule == Presence::Record ? RecordSize : NameFieldSize;
    m_firstRecordOffset.reset();
    if (m_kind == fkCharacter) {
        m_pieces.push_back({0, within, size, readAt(within, size, state.Size), true});
    } else if ((m_firstRecordOffset = readFirstRecordOffset(state.Size)) &&
               *m_firstRecordOffset >= LowestRecordOffset) {
        for (int i = 0; i < SlotCount; ++i) {
            const std::int64_t offset = *m_firstRecordOffset + std::int64_t{i} * RecordSize + within;
            if (rule == Presence::Record ? offset < state.Size : offset <= state.Size)
                m_pieces.push_back({i, offset, size, readAt(offset, size, state.Size), true});
        }
    }
    m_identity = state;
    m_state = state;
    m_size = state.Size;
    m_readAs = rule;
}

std::optional<std::int32_t> GameFile::readFirstRecordOffset(std::int64_t size)
{
    if (size < OffsetFieldEnd)
        return std::nullopt;
    std::uint8_t bytes[4] = {};
    if (m_stream.ReadAt(FirstRecordOffsetPosition, bytes, 4) != 4)
        throw platform::EReadError(FullPath(), m_stream.FailureText());
    return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24);
}

// The bytes the file holds from `offset`, at most `count`: fewer only where it ends.
GameFile::Bytes GameFile::readAt(std::int64_t offset, int count, std::int64_t size)
{
    Bytes bytes(static_cast<std::size_t>(std::clamp<std::int64_t>(size - offset, 0, count)));
    const auto wanted = static_cast<std::int32_t>(bytes.size());
    if (m_stream.ReadAt(offset, bytes.data(), wanted) != wanted)
        throw platform::EReadError(FullPath(), m_stream.FailureText());
    return bytes;
}

// Writing

void GameFile::WriteCharacterSlots(const SlotArray &slots, BackupPolicy backup)
{
    std::vector<Bytes> contents;
    for (const Piece &record : m_pieces) {
        const CharacterRecord &slot = slots[static_cast<std::size_t>(record.Index)];
        contents.emplace_back(slot.begin(), slot.end());
    }
    save(Presence::Record, contents, backup);
}

std::vector<int> GameFile::PresentNames() const
{
    std::vector<int> present;
    if (m_readAs == Presence::Name)
        for (const Piece &name : m_pieces)
            present.push_back(name.Index);
    return present;
}

void GameFile::WritePartyNames(const std::map<int, NameField> &fields, BackupPolicy backup)
{
    if (fields.size() != m_pieces.size())
        throw std::logic_error("A field for every present name and no other");
    std::vector<Bytes> contents;
    for (const Piece &name : m_pieces) {
        const NameField &field = fields.at(name.Index);
        contents.emplace_back(field.begin(), field.end());
    }
    save(Presence::Name, contents, backup);
}

void GameFile::save(Presence rule, const std::vector<Bytes> &contents, BackupPolicy backup)
{
    if (m_readAs != rule)
        throw std::logic_error("A game file is written only as it was read");
    try {
        checkUnchanged();
    } catch (const platform::EReadError &) {
        raiseUnchecked(m_stream.FailureText());
    }

    if (backup == BackupPolicy::Required)
        makeBackup();

    std::int64_t newSize = m_size;
    for (const Piece &piece : m_pieces)
        newSize = std::max(newSize, piece.Offset + piece.Size);
    // A journal left by a failed save already holds what the file held before it.
    if (!m_journalOnDisk)
        writeJournal(contents, newSize);
    if (writeAll(contents, newSize)) {
        for (std::size_t i = 0; i < m_pieces.size(); ++i)
            m_pieces[i].OnDisk = contents[i];
        m_size = newSize;
        takeStateAfterWriting();
        if (const std::string failure = deleteJournal(); !failure.empty())
            throw platform::EWriteError(FullPath(), "The file was saved, but its save journal \"" +
                                                        JournalPath(FullPath()) + "\" could not be deleted (" +
                                                        failure + ")");
        return;
    }
    const std::string reason = m_stream.FailureText();
    if (!m_touched) {
        deleteJournal(); // should this fail, the journal still holds what the file holds
        raiseUnchecked(reason);
    }
    const bool restored = putBack();
    const std::string undoReason = m_stream.FailureText();
    takeStateAfterWriting();
    if (restored) {
        deleteJournal(); // should this fail, the journal still holds what the file holds
        throw platform::EWriteError(FullPath(), reason + ". The file was left as it was.");
    }
    throw platform::EWriteError(FullPath(), reason + ". The file could not be put back as it was (" + undoReason +
                                                "); pick it again to put it back and see what it holds.");
}

// Refuses the save, with nothing written, unless the path still names the file that
// was read and its size, time, FirstRecordOffset and the bytes to be replaced are as
// this object last knew them.
void GameFile::checkUnchanged()
{
    platform::FileState now;
    if (!m_stream.QueryState(now))
        raiseUnchecked(m_stream.FailureText());
    platform::FileState named;
    platform::SystemError error;
    if (!platform::QueryPathState(FullPath(), named, error)) {
        if (error.Is(platform::ErrorKind::NotFound) || error.Is(platform::ErrorKind::NotFolder))
            throw EFileChanged(FullPath());
        raiseUnchecked(error.Text());
    }
    if (!named.SameFile(m_identity) || !now.SameFile(m_identity) || (m_state && now != *m_state))
        throw EFileChanged(FullPath());
    if (m_firstRecordOffset && readFirstRecordOffset(now.Size) != m_firstRecordOffset)
        throw EFileChanged(FullPath());
    for (const Piece &piece : m_pieces)
        if (piece.Certain && readAt(piece.Offset, static_cast<int>(piece.OnDisk.size()), now.Size) != piece.OnDisk)
            throw EFileChanged(FullPath());
}

// Copies the whole file as it is now (checked unchanged) into the backups folder.
void GameFile::makeBackup()
{
    Bytes whole;
    try {
        const std::int64_t size = m_stream.GetSize();
        if (size < 0 || size > MaxBackupSize)
            throw platform::EReadError(FullPath(), size < 0 ? m_stream.FailureText() : "The file is too large");
        whole = readAt(0, static_cast<int>(size), size);
    } catch (const platform::EReadError &error) {
        throw platform::EBackupFailed(error.Message());
    }
    platform::MakeBackupCopy(FullPath(), whole.data(), whole.size());
}

// A check that the system could not make: the save stops before writing.
void GameFile::raiseUnchecked(const std::string &reason)
{
    throw platform::EWriteError(FullPath(), reason + ". Nothing was written.");
}

// Grows the file first, so a full disk refuses before any byte is replaced, then
// writes every piece and flushes. False at the first refusal.
bool GameFile::writeAll(const std::vector<Bytes> &contents, std::int64_t newSize)
{
    // A growth that fails may still have grown the file in part.
    m_touched = newSize > m_size;
    if (newSize > m_size && !m_stream.Extend(newSize))
        return false;
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        const Bytes &bytes = contents[i];
        const auto count = static_cast<std::int32_t>(bytes.size());
        const std::int32_t written = m_stream.WriteAt(m_pieces[i].Offset, bytes.data(), count);
        m_touched = m_touched || written > 0;
        if (written != count)
            return false;
    }
    return m_stream.FlushToDisk();
}

// Writes back what the file held before the failed save, cuts it to its old size and
// flushes. True when all of that went through.
bool GameFile::putBack()
{
    bool restored = true;
    for (const Piece &piece : m_pieces) {
        const auto count = static_cast<std::int32_t>(piece.OnDisk.size());
        restored = restored && m_stream.WriteAt(piece.Offset, piece.OnDisk.data(), count) == count;
    }
    const std::int64_t size = m_stream.GetSize();
    restored = restored && size >= 0 && (size == m_size || m_stream.Truncate(m_size));
    restored = restored && m_stream.FlushToDisk();
    if (!restored)
        for (Piece &piece : m_pieces)
            piece.Certain = false;
    return restored;
}

// After its own writes the file's new size and time are what the next save expects.
void GameFile::takeStateAfterWriting()
{
    platform::FileState now;
    if (m_stream.QueryState(now))
        m_state = now;
    else
        m_state.reset();
}

// Opening

TFileKind GameFileKind(const std::string &path)
{
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    const std::size_t dot = name.rfind('.');
    const std::string extension = platform::AsciiUpper(dot == std::string::npos ? std::string() : name.substr(dot));
    if (extension == ".CHR")
        return fkCharacter;
    if (extension == ".GAM")
        return fkSavedGame;
    return fkNone;
}

std::unique_ptr<GameFile> OpenGameFile(const std::string &path)
{
    const TFileKind kind = GameFileKind(path);
    if (kind == fkNone)
        return nullptr;
    return std::make_unique<GameFile>(path, kind);
}

} // namespace gamedata
