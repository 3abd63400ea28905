#include "gamedata/GameFile.h"

#include "platform/AsciiCase.h"
#include "platform/ContentLock.h"
#include "platform/DurableFile.h"
#include "platform/FolderSearch.h"
#include "platform/Paths.h"

#include <algorithm>
#include <limits>

namespace gamedata {

namespace {

// Below this a FirstRecordOffset would put the name of record 0, which a save rewrites,
// over the offset field itself; from it on the field lies under bytes no program changes.
constexpr std::int64_t LowestRecordOffset = FirstRecordOffsetPosition - HeroName.Offset + 4;
// A saved game shorter than this has no offset field.
constexpr std::int64_t OffsetFieldEnd = FirstRecordOffsetPosition + 4;

constexpr std::int64_t Superuser = 0;

bool everyoneWrites(const platform::FileInfo &file)
{
    return (file.Permissions & 002) != 0;
}

// Whether the group and the others that may write the journal may write the file too.
bool writersMayWriteTheFile(const platform::FileInfo &journal, const platform::FileInfo &file)
{
    if ((journal.Permissions & 002) != 0 && !everyoneWrites(file))
        return false;
    const bool groupWritesFile = (file.Permissions & 020) != 0 && file.Group == journal.Group;
    return (journal.Permissions & 020) == 0 || everyoneWrites(file) || groupWritesFile;
}

} // namespace

EFileChanged::EFileChanged(const std::string &fullPath)
    : EStreamError(SMITH_PHRASE("Messages", "The file \"%1\" was changed by another program after it was opened; "
                                            "nothing was written. Pick the file again to load it.")
                       .Arg(fullPath))
{
}

platform::Phrase UnfinishedSaveText(const std::string &fullPath)
{
    return SMITH_PHRASE("Messages",
                        "The last save of \"%1\" did not finish; the file was put back as it was before that save.")
        .Arg(fullPath);
}

platform::Phrase JournalLeftAloneText(const std::string &fullPath, platform::Phrase why)
{
    return SMITH_PHRASE("Messages", "A rollback journal of \"%1\" was left alone: %2. The file was opened as it is.")
        .Arg(fullPath)
        .Arg(std::move(why));
}

GameFile::GameFile(const std::string &path, TFileKind kind)
    : m_stream(path, platform::fmOpenReadWrite | platform::fmShareReadersBetweenWrites, false), m_kind(kind),
      m_journalPath(JournalPath(platform::ResolvedFileName(FullPath())))
{
    recoverUnfinishedSave();
    platform::LetReadersIn(m_stream.Handle()); // from now on they see whole saves only
}

// The journal a save left
//
// Only the holder of the file's lock writes a journal, and we hold it now: a journal
// found here belongs to a save whose program died, or to nobody we know. It is acted on
// only on proof: that nobody wrote it who may not write the file, that it fits the file's
// layout, and that the file holds, at each byte of each piece, what the save found there or
// what it wrote. One that cannot be read whole is set aside and said, never acted on.
// Should putting the file back fail, the file is not opened (its bytes are a mix) and the
// journal stays.
void GameFile::recoverUnfinishedSave()
{
    std::string journalPath = m_journalPath;
    std::vector<std::uint8_t> bytes;
    platform::FileInfo info;
    try {
        if (!platform::ReadFileIfExists(journalPath, MaxJournalSize, bytes, info) &&
            ((journalPath = otherNamesJournal()).empty() ||
             !platform::ReadFileIfExists(journalPath, MaxJournalSize, bytes, info)))
            return;
    } catch (const platform::EStreamError &error) {
        m_notice =
            JournalLeftAloneText(FullPath(), SMITH_PHRASE("Messages", "it could not be read (%1)").Arg(error.Said()));
        return;
    }
    if (platform::Phrase distrust = distrustOf(info); !distrust.Empty()) {
        m_notice = JournalLeftAloneText(FullPath(), distrust);
        return;
    }
    SaveJournal journal;
    switch (DecodeJournal(bytes, journal)) {
    case JournalBytes::CutShort:
        setJournalAside(journalPath, SMITH_PHRASE("Messages", "A rollback journal of \"%1\" cannot be read whole (it "
                                                              "is cut short or damaged)"));
        return;
    case JournalBytes::OtherVersion:
        setJournalAside(journalPath, SMITH_PHRASE("Messages", "A rollback journal of \"%1\" was written by another "
                                                              "version of these programs"));
        return;
    case JournalBytes::Whole:
        actOnJournal(journal, journalPath);
        return;
    }
}

// For a file with more names (hard links), the journal of another of its names in the
// same folder; empty when there is none, or the system cannot tell.
std::string GameFile::otherNamesJournal()
{
    platform::FileInfo file;
    if (!m_stream.QueryInfo(file) || file.Links < 2)
        return {};
    const std::string folder = platform::FolderOf(m_journalPath);
    const std::size_t suffix = JournalPath("").size();
    for (const platform::TSearchRec &entry :
         platform::FindEntries(folder + JournalPath("*"), platform::faHidden, false)) {
        platform::FileState other;
        platform::SystemError error;
        const std::string otherName = folder + entry.Name.substr(0, entry.Name.size() - suffix);
        if (platform::QueryPathState(otherName, other, error) && other.SameFile(file.State))
            return folder + entry.Name;
    }
    return {};
}

// Why a journal with `journal`'s attributes could have been written by someone who may not
// write the file (and so must not change it through the journal); empty when it could not.
// Its owner must be the running user, the file's owner or the superuser (or anyone, when
// anyone may write the file), and its group and others may write it only where they may
// write the file: on file systems that give every file one owner and mode (NTFS, FAT
// mounted for everyone) the journal and the file are alike.
platform::Phrase GameFile::distrustOf(const platform::FileInfo &journal)
{
    platform::FileInfo file;
    if (!m_stream.QueryInfo(file))
        throw platform::EFOpenError(FullPath(), m_stream.Failure());
    if (journal.Kind != platform::FileKind::Regular)
        return SMITH_PHRASE("Messages", "it is not a regular file");
    if (journal.State.Size > MaxJournalSize)
        return SMITH_PHRASE("Messages", "it is larger than any journal a save writes");
    const std::int64_t user = platform::systemIo().userId();
    if (journal.Owner != user && journal.Owner != file.Owner && journal.Owner != Superuser && !everyoneWrites(file))
        return SMITH_PHRASE("Messages", "it does not belong to the owner of the file");
    if (!writersMayWriteTheFile(journal, file))
        return SMITH_PHRASE("Messages", "other users may write it");
    return {};
}

void GameFile::actOnJournal(const SaveJournal &journal, const std::string &journalPath)
{
    platform::FileState state;
    if (!m_stream.QueryState(state))
        throw platform::EFOpenError(FullPath(), m_stream.Failure());
    const std::optional<std::int32_t> first = m_kind == fkSavedGame ? readFirstRecordOffset(state.Size) : std::nullopt;
    if (!FitsLayout(journal, placesOf(Presence::Record, first), RecordSize) &&
        !FitsLayout(journal, placesOf(Presence::Name, first), RecordSize) && !CoversWholeFile(journal)) {
        setJournalAside(journalPath,
                        SMITH_PHRASE("Messages", "A rollback journal of \"%1\" does not fit the layout of the file"));
        return;
    }
    switch (MatchJournal(journal, state.Size, bytesUnder(journal, state.Size))) {
    case JournalMatch::Before:
    case JournalMatch::After:
        platform::RemoveFile(journalPath); // should this fail, the next open decides again, the same way
        return;
    case JournalMatch::Neither:
        setJournalAside(journalPath, SMITH_PHRASE("Messages", "A rollback journal of \"%1\" does not match the file "
                                                              "(it changed since that save)"));
        return;
    case JournalMatch::Between:
        putBackFromJournal(journal);
        platform::RemoveFile(journalPath); // should this fail, the next open finds the file as before that save
        m_recovered = true;
        m_notice = UnfinishedSaveText(FullPath());
        return;
    }
}

// What the file holds under each piece of `journal`, over its bytes after the save.
std::vector<GameFile::Bytes> GameFile::bytesUnder(const SaveJournal &journal, std::int64_t size)
{
    std::vector<Bytes> now;
    try {
        for (const JournalPiece &piece : journal.Pieces)
            now.push_back(
                readAt(piece.Offset, static_cast<int>(std::max(piece.After.size(), piece.Before.size())), size));
    } catch (const platform::EReadError &error) {
        throw platform::EFOpenError(
            FullPath(),
            SMITH_PHRASE("Messages", "Its save journal could not be compared with it (%1)").Arg(error.Said()));
    }
    return now;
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
        throw platform::EFOpenError(FullPath(),
                                    SMITH_PHRASE("Messages", "Its last save did not finish, and it could not be put "
                                                             "back as it was (%1); its save journal is kept")
                                        .Arg(m_stream.Failure()));
}

// `finding` says what is wrong with the journal, its place %1 the game file.
void GameFile::setJournalAside(const std::string &journalPath, platform::Phrase finding)
{
    std::string kept;
    platform::Phrase failure = platform::RenameAside(journalPath, ".kept", kept);
    finding.Arg(FullPath());
    m_notice = failure.Empty()
                   ? SMITH_PHRASE("Messages", "%1; the file was left as it is and the journal kept as \"%2\".")
                         .Arg(std::move(finding))
                         .Arg(kept)
                   : SMITH_PHRASE("Messages", "%1; the file was left as it is, and the journal \"%2\" could not be "
                                              "set aside (%3).")
                         .Arg(std::move(finding))
                         .Arg(journalPath)
                         .Arg(std::move(failure));
}

// Writes what the pieces hold now, and what the save will write there, for the journal
// beside the file (`written`, to be placed on the disk). Why it could not, or an empty phrase.
platform::Phrase GameFile::writeJournal(const std::vector<Bytes> &contents, std::int64_t newSize,
                                        std::optional<platform::PendingFile> &written)
{
    SaveJournal journal{m_size, newSize, {}};
    for (std::size_t i = 0; i < m_pieces.size(); ++i)
        journal.Pieces.push_back({m_pieces[i].Offset, m_pieces[i].OnDisk, contents[i]});
    const Bytes bytes = EncodeJournal(journal);
    if (static_cast<std::int64_t>(bytes.size()) > MaxJournalSize)
        return SMITH_PHRASE("Messages", "the file is too large for one");
    platform::FileInfo file;
    if (!m_stream.QueryInfo(file))
        return m_stream.Failure();
    try {
        written.emplace(platform::WriteBeside(m_journalPath, bytes.data(), bytes.size(), file));
    } catch (const platform::EStreamError &error) {
        return error.Said();
    }
    return {};
}

// Deletes the journal this object wrote (nothing else that holds its name); why that
// failed, or an empty phrase. The file is on the disk as before or as after the save by
// then, so the deletion is not waited for: a journal a power cut brings back proves that
// state at the next open and is deleted then, the file kept as it is.
platform::Phrase GameFile::deleteJournal()
{
    if (!m_journalOnDisk)
        return {};
    platform::Phrase failure = platform::RemoveFile(m_journalPath);
    m_journalOnDisk = m_journalOnDisk && !failure.Empty();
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

// Where a file of this kind, with this FirstRecordOffset, has its records or names.
std::vector<Place> GameFile::placesOf(Presence rule, std::optional<std::int32_t> firstRecordOffset) const
{
    const int within = rule == Presence::Record ? 0 : HeroName.Offset;
    const int size = rule == Presence::Record ? RecordSize : NameFieldSize;
    std::vector<Place> places;
    if (m_kind == fkCharacter)
        places.push_back({within, size});
    else if (firstRecordOffset && *firstRecordOffset >= LowestRecordOffset)
        for (int i = 0; i < SlotCount; ++i)
            places.push_back({*firstRecordOffset + std::int64_t{i} * RecordSize + within, size});
    return places;
}

void GameFile::readPieces(Presence rule)
{
    m_pieces.clear();
    m_readAs.reset();
    platform::FileState state;
    if (!m_stream.QueryState(state))
        throw platform::EReadError(FullPath(), m_stream.Failure());

    m_firstRecordOffset = m_kind == fkSavedGame ? readFirstRecordOffset(state.Size) : std::nullopt;
    const std::vector<Place> places = placesOf(rule, m_firstRecordOffset);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto [offset, size] = places[i];
        if (m_kind == fkCharacter || (rule == Presence::Record ? offset < state.Size : offset <= state.Size))
            m_pieces.push_back({static_cast<int>(i), offset, static_cast<int>(size),
                                readAt(offset, static_cast<int>(size), state.Size), true});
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
        throw platform::EReadError(FullPath(), m_stream.Failure());
    return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24);
}

// The bytes the file holds from `offset`, at most `count`: fewer only where it ends.
GameFile::Bytes GameFile::readAt(std::int64_t offset, int count, std::int64_t size)
{
    Bytes bytes(static_cast<std::size_t>(std::clamp<std::int64_t>(size - offset, 0, count)));
    const auto wanted = static_cast<std::int32_t>(bytes.size());
    if (m_stream.ReadAt(offset, bytes.data(), wanted) != wanted)
        throw platform::EReadError(FullPath(), m_stream.Failure());
    return bytes;
}

// Writing

void GameFile::WriteCharacterSlots(const SlotArray &slots, platform::SafetyNet net)
{
    std::vector<Bytes> contents;
    for (const Piece &record : m_pieces) {
        const CharacterRecord &slot = slots[static_cast<std::size_t>(record.Index)];
        contents.emplace_back(slot.begin(), slot.end());
    }
    save(Presence::Record, contents, net);
}

std::vector<int> GameFile::PresentNames() const
{
    std::vector<int> present;
    if (m_readAs == Presence::Name)
        for (const Piece &name : m_pieces)
            present.push_back(name.Index);
    return present;
}

void GameFile::WritePartyNames(const std::map<int, NameField> &fields, platform::SafetyNet net)
{
    if (fields.size() != m_pieces.size())
        throw std::logic_error("A field for every present name and no other");
    std::vector<Bytes> contents;
    for (const Piece &name : m_pieces) {
        const NameField &field = fields.at(name.Index);
        contents.emplace_back(field.begin(), field.end());
    }
    save(Presence::Name, contents, net);
}

void GameFile::WriteWhole(const std::vector<std::uint8_t> &contents, platform::SafetyNet net)
{
    if (!m_readAs)
        throw std::logic_error("A game file is written only once it was read");
    // What the file holds now is what this object knows of it: the check before writing
    // still finds another program's change by the size and time read.
    Bytes now = ReadWhole();
    if (static_cast<std::int64_t>(now.size()) != m_size)
        throw EFileChanged(FullPath());
    m_pieces = {{0, 0, static_cast<int>(contents.size()), std::move(now), true}};
    m_readAs = Presence::Whole;
    save(Presence::Whole, {contents}, net);
}

void GameFile::save(Presence rule, const std::vector<Bytes> &contents, platform::SafetyNet net)
{
    if (m_readAs != rule)
        throw std::logic_error("A game file is written only as it was read");
    m_savedCopy.clear();
    std::int64_t newSize = m_size;
    for (const Piece &piece : m_pieces)
        newSize = std::max(newSize, piece.Offset + piece.Size);
    if (rule == Presence::Whole)
        newSize = static_cast<std::int64_t>(contents.front().size());
    if (changesNothing(contents, newSize)) {
        checkBeforeWriting(); // another program's change is still told
        return;
    }

    // A journal left by a failed save already holds what the file held before it.
    const bool earlierJournal = m_journalOnDisk;
    const std::optional<platform::BackupCopy> copy = prepare(contents, newSize, net);
    const auto dropPreparations = [&] {
        if (!earlierJournal)
            deleteJournal(); // should this fail, the journal still holds what the file holds
        if (copy)
            copy->Discard();
    };
    try {
        checkBeforeWriting();
    } catch (...) {
        dropPreparations();
        throw;
    }
    platform::ContentWriteLock writing(m_stream.Handle()); // readers wait until the bytes are whole again
    if (!writing.Held()) {
        dropPreparations();
        raiseUnchecked(writing.Failure());
    }

    if (writeAll(contents, newSize)) {
        for (std::size_t i = 0; i < m_pieces.size(); ++i)
            m_pieces[i].OnDisk = contents[i];
        m_size = newSize;
        takeStateAfterWriting();
        if (copy) {
            copy->Keep();
            m_savedCopy = copy->Path();
        }
        if (platform::Phrase failure = deleteJournal(); !failure.Empty())
            throw platform::EWriteError(
                FullPath(),
                SMITH_PHRASE("Messages", "The file was saved, but its save journal \"%1\" could not be deleted (%2)")
                    .Arg(m_journalPath)
                    .Arg(std::move(failure)));
        return;
    }
    platform::Phrase reason = m_stream.Failure();
    if (!m_touched) {
        dropPreparations();
        raiseUnchecked(reason);
    }
    const bool restored = putBack();
    platform::Phrase undoReason = m_stream.Failure();
    takeStateAfterWriting();
    if (restored) {
        deleteJournal(); // should this fail, the journal still holds what the file holds
        if (copy)
            copy->Discard();
        throw platform::EWriteError(FullPath(), platform::LeftAsItWas(std::move(reason)));
    }
    writing.KeepReadersOut();
    throw platform::EWriteError(FullPath(),
                                SMITH_PHRASE("Messages", "%1. The file could not be put back as it was (%2); pick it "
                                                         "again to put it back and see what it holds.")
                                    .Arg(std::move(reason))
                                    .Arg(std::move(undoReason)));
}

// Whether writing `contents` at `newSize` would leave every byte as the file holds it:
// such a save writes nothing and makes no copy.
bool GameFile::changesNothing(const std::vector<Bytes> &contents, std::int64_t newSize) const
{
    if (newSize != m_size || m_journalOnDisk)
        return false;
    for (std::size_t i = 0; i < m_pieces.size(); ++i)
        if (!m_pieces[i].Certain || contents[i] != m_pieces[i].OnDisk)
            return false;
    return true;
}

// Makes what `net` asks for before the first byte: the backup copy (returned) and the
// journal. When either cannot be made, nothing of the other is left and the save stops.
std::optional<platform::BackupCopy> GameFile::prepare(const std::vector<Bytes> &contents, std::int64_t newSize,
                                                      platform::SafetyNet net)
{
    std::optional<platform::PendingCopy> pendingCopy;
    platform::Phrase copyFailure;
    if (net == platform::SafetyNet::CopyAndJournal || net == platform::SafetyNet::CopyOnly) {
        try {
            pendingCopy.emplace(platform::WriteBackupCopy(FullPath(), m_stream.Handle()));
        } catch (const platform::EBackupFailed &failure) {
            copyFailure = failure.Reason;
        }
    }
    const bool writesJournal =
        (net == platform::SafetyNet::CopyAndJournal || net == platform::SafetyNet::JournalOnly) && !m_journalOnDisk;
    std::optional<platform::PendingFile> pendingJournal;
    platform::Phrase journalFailure =
        writesJournal ? writeJournal(contents, newSize, pendingJournal) : platform::Phrase();
    // The journal and the copy go onto the disk together: one wait for their data, one for
    // their folders' entries (the journal's in the thread that saves).
    platform::PlaceTogether({pendingJournal ? &*pendingJournal : nullptr, pendingCopy ? &pendingCopy->file : nullptr});
    std::optional<platform::BackupCopy> copy;
    if (pendingCopy) {
        try {
            copy = platform::PlacedCopy(*pendingCopy);
        } catch (const platform::EBackupFailed &failure) {
            copyFailure = failure.Reason;
        }
    }
    if (pendingJournal && pendingJournal->failure.Empty())
        m_journalOnDisk = true;
    else if (pendingJournal)
        journalFailure = platform::EWriteError(platform::ExpandFileName(m_journalPath), pendingJournal->failure).Said();
    if (!journalFailure.Empty()) {
        if (copy)
            copy->Discard();
        if (!copyFailure.Empty())
            throw platform::ENoSafetyNet(std::move(copyFailure), std::move(journalFailure));
        throw platform::ENoJournal(std::move(journalFailure));
    }
    if (!copyFailure.Empty()) {
        if (writesJournal)
            deleteJournal(); // should this fail, the journal holds what the file holds
        throw platform::EBackupFailed(copyFailure);
    }
    return copy;
}

// checkUnchanged, with a read the system refuses told as a check that could not be made.
void GameFile::checkBeforeWriting()
{
    try {
        checkUnchanged();
    } catch (const platform::EReadError &) {
        raiseUnchecked(m_stream.Failure());
    }
}

// Refuses the save, with nothing written, unless the path still names the file that
// was read and its size, time, FirstRecordOffset and the bytes to be replaced are as
// this object last knew them.
void GameFile::checkUnchanged()
{
    platform::FileState now;
    if (!m_stream.QueryState(now))
        raiseUnchecked(m_stream.Failure());
    platform::FileState named;
    platform::SystemError error;
    if (!platform::QueryPathState(FullPath(), named, error)) {
        if (error.Is(platform::ErrorKind::NotFound) || error.Is(platform::ErrorKind::NotFolder))
            throw EFileChanged(FullPath());
        raiseUnchecked(error.Said());
    }
    if (!named.SameFile(m_identity) || !now.SameFile(m_identity) || (m_state && now != *m_state))
        throw EFileChanged(FullPath());
    if (m_firstRecordOffset && readFirstRecordOffset(now.Size) != m_firstRecordOffset)
        throw EFileChanged(FullPath());
    for (const Piece &piece : m_pieces)
        if (piece.Certain && readAt(piece.Offset, static_cast<int>(piece.OnDisk.size()), now.Size) != piece.OnDisk)
            throw EFileChanged(FullPath());
}

std::vector<std::uint8_t> GameFile::ReadWhole()
{
    platform::FileState now;
    if (!m_stream.QueryState(now))
        throw platform::EReadError(FullPath(), m_stream.Failure());
    return readAt(0, static_cast<int>(std::min<std::int64_t>(now.Size, std::numeric_limits<int>::max())), now.Size);
}

bool GameFile::ChangedSinceRead()
{
    try {
        checkUnchanged();
    } catch (const EFileChanged &) {
        return true;
    } catch (const platform::EStreamError &) {
        // The system could not tell; the save makes the check again.
    }
    return false;
}

// A check that the system could not make: the save stops before writing.
void GameFile::raiseUnchecked(platform::Phrase reason)
{
    throw platform::EWriteError(FullPath(),
                                SMITH_PHRASE("Messages", "%1. Nothing was written.").Arg(std::move(reason)));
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
    if (newSize < m_size) { // a whole file put back that is shorter
        m_touched = true;
        if (!m_stream.Truncate(newSize))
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

std::unique_ptr<GameFile> OpenGameFile(const std::string &path)
{
    const TFileKind kind = GameFileKind(path);
    if (kind == fkNone)
        return nullptr;
    return std::make_unique<GameFile>(path, kind);
}

} // namespace gamedata
