#include "gamedata/SaveJournal.h"
#include "FailingIo.h"
#include "GameFixtures.h"
#include "JournalAtOpen.h"
#include "OtherProcess.h"
#include "ScriptedIo.h"
#include "gamedata/GameFile.h"
#include "gamedata/GameFolder.h"
#include "gamedata/JournalProof.h"
#include "platform/Backups.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace gamedata;

namespace {

constexpr std::int64_t First = 100; // the fixtures' FirstRecordOffset

std::int64_t recordAt(int slot)
{
    return First + std::int64_t{slot} * RecordSize;
}

// The journal of a save that changes bytes 60 and 1200 of record `slot` of `bytes`.
SaveJournal journalOfAnEdit(const Bytes &bytes, int slot = 2)
{
    const auto at = static_cast<std::ptrdiff_t>(recordAt(slot));
    Bytes before(bytes.begin() + at, bytes.begin() + at + RecordSize);
    Bytes after = before;
    after[60] ^= 0xFF;
    after[1200] ^= 0xFF;
    const auto size = static_cast<std::int64_t>(bytes.size());
    return {size, size, {{recordAt(slot), before, after}}};
}

// `bytes` as the save of `journal` leaves them.
Bytes saved(Bytes bytes, const SaveJournal &journal)
{
    bytes.resize(static_cast<std::size_t>(journal.SizeAfter), 0);
    for (const JournalPiece &piece : journal.Pieces)
        putBytes(bytes, static_cast<std::size_t>(piece.Offset), piece.After);
    return bytes;
}

// `journal` as version 1 of the format would have it: the version field 1, and its
// checksum over the bytes before it.
Bytes asEarlierVersion(Bytes journal)
{
    journal.resize(journal.size() - 8);
    journal[8] = 1;
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : journal)
        hash = (hash ^ byte) * 1099511628211ull;
    appendLittleEndian(journal, static_cast<std::uint32_t>(hash), 4);
    appendLittleEndian(journal, static_cast<std::uint32_t>(hash >> 32), 4);
    return journal;
}

SaveJournal smallJournal()
{
    return {10, 14, {{2, {1, 2, 3}, {9, 9, 9}}, {8, {5, 5}, {7, 7, 7, 7, 7, 7}}}};
}

} // namespace

TEST(SaveJournal, EveryCutAndEveryChangedByteMakesItUnreadableAndAnotherVersionIsTold)
{
    const Bytes whole = EncodeJournal(smallJournal());
    SaveJournal decoded;
    ASSERT_EQ(DecodeJournal(whole, decoded), JournalBytes::Whole);
    EXPECT_EQ(decoded, smallJournal());
    for (std::size_t size = 0; size < whole.size(); ++size)
        ASSERT_EQ(DecodeJournal(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)), decoded),
                  JournalBytes::CutShort)
            << size;
    Bytes longer = whole;
    longer.push_back(0);
    EXPECT_EQ(DecodeJournal(longer, decoded), JournalBytes::CutShort);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes changed = whole;
        changed[at] ^= 0x01;
        ASSERT_EQ(DecodeJournal(changed, decoded), JournalBytes::CutShort) << at;
    }

    EXPECT_EQ(DecodeJournal(asEarlierVersion(whole), decoded), JournalBytes::OtherVersion);
}

// Each byte of each piece must be old or new (or a zero where the file grew), at a size
// between the two; all old or all new needs nothing done.
TEST(JournalProof, MatchesOnlyStatesItsSaveCouldLeave)
{
    const SaveJournal journal = smallJournal();
    const Bytes old{0, 0, 1, 2, 3, 0, 0, 0, 5, 5};
    const Bytes whole = saved(old, journal);
    const auto under = [&](const Bytes &file) {
        std::vector<Bytes> now;
        for (const JournalPiece &piece : journal.Pieces) {
            const auto from = std::min(file.size(), static_cast<std::size_t>(piece.Offset));
            const auto to = std::min(file.size(), from + piece.After.size());
            now.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(from),
                             file.begin() + static_cast<std::ptrdiff_t>(to));
        }
        return MatchJournal(journal, static_cast<std::int64_t>(file.size()), now);
    };
    const auto with = [](Bytes bytes, std::size_t at, std::uint8_t value) {
        if (bytes.size() <= at)
            bytes.resize(at + 1, 0);
        bytes[at] = value;
        return bytes;
    };
    Bytes grownWithZeros = old;
    grownWithZeros.resize(14, 0);
    Bytes oneByteMore = whole;
    oneByteMore.push_back(0);
    struct Case {
        const char *what;
        Bytes file;
        JournalMatch expected;
    };
    const Case cases[] = {
        {"as before", old, JournalMatch::Before},
        {"as saved", whole, JournalMatch::After},
        {"first byte written", with(old, 2, 9), JournalMatch::Between},
        {"grown, nothing written", grownWithZeros, JournalMatch::Between},
        {"grown, half written", with(grownWithZeros, 10, 7), JournalMatch::Between},
        {"all written, not yet cut back", with(whole, 2, 1), JournalMatch::Between},
        {"a byte neither old nor new", with(old, 3, 4), JournalMatch::Neither},
        {"a grown byte neither zero nor new", with(grownWithZeros, 12, 1), JournalMatch::Neither},
        {"larger than after", oneByteMore, JournalMatch::Neither},
        {"smaller than before", Bytes(old.begin(), old.end() - 1), JournalMatch::Neither},
        {"saved, then changed", with(whole, 9, 1), JournalMatch::Neither},
    };
    for (const Case &c : cases)
        EXPECT_EQ(under(c.file), c.expected) << c.what;
}

TEST(JournalProof, FitsOnlyWhereTheLayoutHasRecordsAndGrowsByOneRecordAtMost)
{
    const Bytes game = savedGame(100, 7, 0);
    std::vector<Place> records;
    for (int i = 0; i < SlotCount; ++i)
        records.push_back({recordAt(i), RecordSize});
    const SaveJournal good = journalOfAnEdit(game, 3);
    SaveJournal shifted = good;
    shifted.Pieces[0].Offset += 1;
    SaveJournal tooLarge = good;
    tooLarge.SizeAfter += RecordSize + 1;
    SaveJournal huge = good;
    huge.SizeAfter = std::int64_t{1} << 62;
    SaveJournal shortBefore = good;
    shortBefore.Pieces[0].Before.pop_back();
    SaveJournal twice = good;
    twice.Pieces.push_back(good.Pieces[0]);
    SaveJournal cutRecord = good; // the file ends inside the record: it grows to hold it
    cutRecord.SizeBefore = recordAt(3) + 10;
    cutRecord.Pieces[0].Before.resize(10);
    cutRecord.SizeAfter = recordAt(4);
    struct Case {
        const char *what;
        SaveJournal journal;
        bool fits;
    };
    const Case cases[] = {
        {"a record", good, true},           {"a record cut by the end", cutRecord, true},
        {"shifted", shifted, false},        {"grown more than a record", tooLarge, false},
        {"grown to 4 EiB", huge, false},    {"old bytes short of the size", shortBefore, false},
        {"one record twice", twice, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitsLayout(c.journal, records, RecordSize), c.fits) << c.what;
}

TEST_F(JournalAtOpen, ASaveCutShortIsPutBackAndSaysSo)
{
    leaveUnfinishedSave(path);
    ASSERT_TRUE(fileExists(journal));
    ASSERT_NE(readFileBytes(path), before);
    EXPECT_EQ(open(), UnfinishedSaveText(path).Text());
    EXPECT_EQ(readFileBytes(path), before);
    EXPECT_FALSE(fileExists(journal));
    EXPECT_EQ(UnfinishedSaveText(path).Text(),
              "The last save of \"" + path + "\" did not finish; the file was put back as it was before that save.");
}

// A journal cut short was never acted on; one whose save had written everything, or
// nothing, needs nothing undone: each is deleted without a word.
TEST_F(JournalAtOpen, JournalsWithNothingToUndoAreDeletedSilently)
{
    const SaveJournal edit = journalOfAnEdit(before);
    const Bytes valid = EncodeJournal(edit);
    struct Case {
        const char *what;
        Bytes file;
        Bytes journal;
    };
    const Case cases[] = {
        {"of a save that was whole", saved(before, edit), valid},
        {"of a save that wrote nothing", before, valid},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(path, c.file);
        writeFileBytes(journal, c.journal);
        EXPECT_EQ(open(), "");
        EXPECT_EQ(readFileBytes(path), c.file);
        EXPECT_FALSE(fileExists(journal));
    }
}

// A save deletes its journal without waiting for the disk, once the file is on it: a power
// cut that undoes the deletion brings back a journal that proves the save whole, and the
// next open keeps the saved file and deletes the journal without a word.
TEST_F(JournalAtOpen, AJournalAPowerCutBringsBackAfterASaveKeepsTheSavedFile)
{
    struct Probe : platform::SystemIo {
        std::string journal;
        Bytes bytes;
        bool remove(const std::string &path, platform::SystemError &error) override
        {
            if (path == journal && bytes.empty())
                bytes = readFileBytes(path);
            return SystemIo::remove(path, error);
        }
    } probe;
    probe.journal = journal;
    std::unique_ptr<gamedata::GameFile> file = gamedata::OpenGameFile(path);
    file->ReadCharacterSlots(slots);
    slots[2][60] ^= 0xFF;
    platform::setSystemIo(&probe);
    file->WriteCharacterSlots(slots);
    platform::setSystemIo(nullptr);
    file.reset();
    const Bytes saved = readFileBytes(path);
    ASSERT_NE(saved, before);
    ASSERT_FALSE(probe.bytes.empty());
    writeFileBytes(journal, probe.bytes);
    EXPECT_EQ(open(), "");
    EXPECT_EQ(readFileBytes(path), saved);
    EXPECT_FALSE(fileExists(journal));
}

// A journal is renamed into its place only once whole: one that is cut short, empty, or
// whose checksum passes over an impossible piece is damage, never a kill. It is set aside
// and said, never acted on or deleted, and the file is opened as it is.
TEST_F(JournalAtOpen, AJournalThatCannotBeReadWholeIsSetAsideAndSaid)
{
    const SaveJournal edit = journalOfAnEdit(before);
    const Bytes valid = EncodeJournal(edit);
    SaveJournal impossible = edit;
    impossible.Pieces[0].Offset = -1;
    struct Case {
        const char *what;
        Bytes journal;
    };
    const Case cases[] = {
        {"cut short", Bytes(valid.begin(), valid.end() - 1)},
        {"empty", {}},
        {"a piece at a negative offset", EncodeJournal(impossible)},
    };
    const Bytes torn = saved(before, edit);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(path, torn);
        writeFileBytes(journal, c.journal);
        EXPECT_EQ(open(), "A rollback journal of \"" + path +
                              "\" cannot be read whole (it is cut short or damaged); the "
                              "file was left as it is and the journal kept as \"" +
                              journal + ".kept\".");
        EXPECT_EQ(readFileBytes(path), torn);
        EXPECT_FALSE(fileExists(journal));
        EXPECT_EQ(readFileBytes(journal + ".kept"), c.journal);
        ASSERT_TRUE(std::filesystem::remove(platform::PathOf(journal + ".kept")));
    }
}

// Every name to set a journal aside under is taken: the journal stays where it is, and the
// message says why in words.
TEST_F(JournalAtOpen, AJournalWithEveryKeptNameTakenStaysAndSaysWhy)
{
    for (int n = 1; n <= 99; ++n)
        writeFileBytes(journal + ".kept" + (n == 1 ? std::string() : std::to_string(n)), {});
    writeFileBytes(journal, {});
    EXPECT_EQ(open(), "A rollback journal of \"" + path +
                          "\" cannot be read whole (it is cut short or damaged); the "
                          "file was left as it is, and the journal \"" +
                          journal + "\" could not be set aside (the names \"" + journal + ".kept\" to \"" + journal +
                          ".kept99\" are all taken).");
    EXPECT_TRUE(fileExists(journal));
    EXPECT_EQ(readFileBytes(path), before);
}

// A save that wrote everything but whose journal could not be deleted, then the game's
// own change of the file: the journal no longer matches and is set aside, untouched.
TEST_F(JournalAtOpen, AJournalLeftByAWholeSaveNeverUndoesTheGamesLaterChange)
{
    {
        std::unique_ptr<GameFile> file = OpenGameFile(path);
        file->ReadCharacterSlots(slots);
        slots[2][60] ^= 0xFF;
        ScriptedIo io;
        io.refuseRemoving = [&](const std::string &name) { return name == journal; };
        try {
            file->WriteCharacterSlots(slots, platform::SafetyNet::JournalOnly);
            ADD_FAILURE() << "no error";
        } catch (const platform::EWriteError &error) {
            EXPECT_NE(error.Message().find("The file was saved, but its save journal"), std::string::npos);
        }
    }
    ASSERT_TRUE(fileExists(journal));
    const Bytes journalBytes = readFileBytes(journal);
    Bytes played = readFileBytes(path);
    played[static_cast<std::size_t>(recordAt(2)) + 61] ^= 0x55; // the game writes in place
    writeFileBytes(path, played);

    EXPECT_EQ(open(), keptText("does not match the file (it changed since that save)"));
    EXPECT_EQ(readFileBytes(path), played);
    EXPECT_FALSE(fileExists(journal));
    EXPECT_EQ(readFileBytes(journal + ".kept"), journalBytes);
    EXPECT_EQ(ListGameFiles(folder.path()), std::vector<std::string>{"S.GAM"});

    // The game deletes the file and makes it again, the records somewhere else.
    writeFileBytes(journal, journalBytes);
    std::filesystem::remove(platform::PathOf(path));
    writeFileBytes(path, savedGame(300, 7, 0));
    EXPECT_EQ(open(),
              "A rollback journal of \"" + path +
                  "\" does not fit the layout of the file; the file was left as it is and the journal kept as \"" +
                  journal + ".kept2\".");
    EXPECT_EQ(readFileBytes(path), savedGame(300, 7, 0));
}

// The journal holds what the file must hold, not which device or inode it was on.
TEST_F(JournalAtOpen, AFolderCopiedAfterACrashIsStillPutBack)
{
    leaveUnfinishedSave(path);
    const std::string copied = folder.makeFolder("COPY");
    std::filesystem::copy_file(platform::PathOf(path), platform::PathOf(copied + "S.GAM"));
    std::filesystem::copy_file(platform::PathOf(journal), platform::PathOf(copied + "S.GAM.journal"));
    std::filesystem::remove(platform::PathOf(path));
    std::filesystem::remove(platform::PathOf(journal));
    EXPECT_EQ(open(copied + "S.GAM"), UnfinishedSaveText(copied + "S.GAM").Text());
    EXPECT_EQ(readFileBytes(copied + "S.GAM"), before);
    EXPECT_FALSE(fileExists(copied + "S.GAM.journal"));
}

// Pieces where the file has no record, or a size no save makes, are never applied.
TEST_F(JournalAtOpen, AJournalOutsideTheLayoutIsSetAsideNeverApplied)
{
    SaveJournal shifted = journalOfAnEdit(before);
    shifted.Pieces[0].Offset -= 1;
    SaveJournal huge = journalOfAnEdit(before);
    huge.SizeAfter = std::int64_t{1} << 62;
    SaveJournal cut = journalOfAnEdit(before);
    cut.SizeBefore = 50;
    for (const SaveJournal &planted : {shifted, huge, cut}) {
        writeFileBytes(journal, EncodeJournal(planted));
        EXPECT_EQ(open(), keptText("does not fit the layout of the file"));
        EXPECT_EQ(readFileBytes(path), before);
        std::filesystem::remove(platform::PathOf(journal + ".kept"));
    }
}

TEST_F(JournalAtOpen, AJournalOfAnotherVersionIsSetAside)
{
    writeFileBytes(journal, asEarlierVersion(EncodeJournal(journalOfAnEdit(before))));
    EXPECT_EQ(open(), keptText("was written by another version of these programs"));
    EXPECT_EQ(readFileBytes(path), before);
}

// A journal that cannot be written (no room, a folder in its place) stops the save before
// any byte with the question's reason, takes its copy back and leaves what holds the name
// alone; the save the player then allows writes with its backup copy and no journal.
TEST_F(JournalAtOpen, AJournalThatCannotBeWrittenStopsTheSaveBeforeAnyByteAndTheCopyAloneMaySave)
{
    for (const bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace ? "a folder in its place" : "no room");
        writeFileBytes(path, before);
        if (folderInItsPlace)
            folder.makeFolder("S.GAM.journal");
        std::unique_ptr<GameFile> file = OpenGameFile(path);
        file->ReadCharacterSlots(slots);
        slots[3][60] ^= 0xFF;
        try {
            ScriptedIo io;
            io.error = platform::ErrorKind::NoSpace;
            io.refuseMaking = [&](const std::string &name) { return !folderInItsPlace && name == journal + ".new"; };
            file->WriteCharacterSlots(slots);
            ADD_FAILURE() << "no error";
        } catch (const platform::ENoJournal &error) {
            const std::string reason =
                folderInItsPlace ? "It is a folder, not a regular file" : textOf(platform::ErrorKind::NoSpace);
            EXPECT_EQ(error.Message(),
                      "No rollback journal can be made (Cannot create file \"" + journal + "\". " + reason + ")");
        }
        EXPECT_TRUE(platform::BackupCopies(path).empty());
        file->WriteCharacterSlots(slots, platform::SafetyNet::CopyOnly);
        file.reset();
        EXPECT_NE(readFileBytes(path), before);
        ASSERT_EQ(platform::BackupCopies(path).size(), 1u);
        EXPECT_EQ(readFileBytes(platform::BackupCopies(path)[0]), before);
        EXPECT_EQ(std::filesystem::is_directory(platform::PathOf(journal)), folderInItsPlace);
        EXPECT_EQ(fileExists(journal), folderInItsPlace);
        std::filesystem::remove_all(platform::PathOf(folder.path() + "backups"));
        std::filesystem::remove(platform::PathOf(journal));
    }
}

TEST_F(JournalAtOpen, TheListingNeverShowsAJournal)
{
    writeFileBytes(journal, {});
    folder.write("H.CHR.journal", {});
    folder.write("H.CHR.journal.kept", {});
    EXPECT_EQ(ListGameFiles(folder.path()), std::vector<std::string>{"S.GAM"});
}
