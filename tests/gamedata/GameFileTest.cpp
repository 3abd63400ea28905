/*
 * Checks how character files and saved games are opened, read, saved and recovered, by comparing
 * whole files byte for byte. A test writes a file of known bytes, opens it, reads slots or names,
 * writes them back through the same object and then lets the file go before reading the result
 * from disk. The read must come first, because it settles which records or names the save may
 * write. Simulated input and output failures cover refused reads, undone saves, and the journal
 * from which the next open restores the file.
 */
#include "gamedata/GameFile.h"
#include "FailingIo.h"
#include "GameFixtures.h"
#include "OtherProcess.h"
#include "ScriptedIo.h"
#include "TempFolder.h"
#include "gamedata/GameFolder.h"
#include "platform/Backups.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace gamedata;

namespace {

// A saved game of `size` bytes whose every byte tells its offset, with
// FirstRecordOffset at byte 16.
Bytes patternedGame(std::size_t size, std::int32_t firstRecordOffset)
{
    // The term i / 251 keeps the pattern from repeating every 256 bytes, so a record read from or
    // written to a wrong place shows. Byte 300, for example, is 2100 + 1 = 2101, which is 53 in
    // one byte. The offset is stored only when bytes 16 to 19 exist.
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    if (size >= 20)
        putInt32(bytes, 16, firstRecordOffset);
    return bytes;
}

// The rest of the 16 bytes is zero. `name` must not be longer than 16 characters, since nothing
// here cuts it.
Bytes namedField(const std::string &name)
{
    Bytes field(16, 0);
    std::copy(name.begin(), name.end(), field.begin());
    return field;
}

struct GameFileTest : ::testing::Test {
    TempFolder folder;
    // Shared by all reads of a test, so what one file left here is still present when the next one
    // is read.
    SlotArray slots{};

    std::unique_ptr<GameFile> open(const std::string &path)
    {
        std::unique_ptr<GameFile> file = OpenGameFile(path);
        EXPECT_TRUE(file);
        return file;
    }
    // The file object lives only for this call, so the file is free again on return while `slots`
    // keeps what was read.
    std::vector<std::string> readSlots(const std::string &path) { return open(path)->ReadCharacterSlots(slots); }
};

} // namespace

TEST(GameFileKind, TellsTheKindByTheExtensionWithoutRegardToCase)
{
    // Only the last extension counts, and it must match whole. A bare "CHR" has no dot, a dot in a
    // folder's name is no extension, and the backslash does not get in the way.
    const std::pair<const char *, std::uint8_t> cases[] = {
        {"HERO.CHR", fkCharacter},
        {"SAVE/game1.gam", fkSavedGame},
        {"HERO.CHRX", fkNone},
        {"A.GAM.BAK", fkNone},
        {"CHR", fkNone},
        {"dir.chr/X", fkNone},
        {"PARTY\\A.Chr", fkCharacter},
    };
    for (const auto &[path, kind] : cases)
        EXPECT_EQ(GameFileKind(path), kind) << path;
    EXPECT_EQ(OpenGameFile("HERO.TXT"), nullptr);
}

TEST_F(GameFileTest, PresenceOfRecordsAndNamesFollowsTheirOwnRules)
{
    struct Case {
        std::size_t size;
        std::size_t records;
        std::size_t names;
    };
    // A record is present when it starts before the end of the file, a name also when it starts
    // exactly there. The fourth record starts at 100 + 3 * 1754 = 5362 and its name at 5378: at
    // 5362 bytes neither is present, at 5372 only the record, at 5378 both.
    const Case cases[] = {{100, 0, 0}, {5362, 3, 3}, {5372, 4, 3}, {5378, 4, 4}, {12878, 7, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const Bytes bytes = patternedGame(c.size, 100);
        const std::string path = folder.write("S.GAM", bytes);
        EXPECT_EQ(readSlots(path).size(), c.records);

        std::unique_ptr<GameFile> file = open(path);
        const std::vector<std::string> names = file->ReadPartyNames();
        ASSERT_EQ(names.size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) {
            const std::size_t at = 100 + i * 1754 + 16;
            // A name ends at its 16th byte, at the end of the file or at its first zero, whichever
            // comes first.
            const std::size_t end = std::min({at + 16, c.size});
            Bytes expected = i < c.names && at < end ? Bytes(bytes.begin() + at, bytes.begin() + end) : Bytes{};
            expected.erase(std::find(expected.begin(), expected.end(), 0), expected.end());
            EXPECT_EQ(bytesOf(names[i]), expected) << "name " << i;
        }
    }
}

TEST_F(GameFileTest, RecordCutOffByTheEndOfTheFileReadsZerosAndIsWrittenWhole)
{
    const Bytes bytes = patternedGame(5372, 100);
    const std::string path = folder.write("S.GAM", bytes);
    // A filler other than zero, so that zeros found later must have been put there by the read.
    for (CharacterRecord &slot : slots)
        slot.fill(0xEE);
    {
        std::unique_ptr<GameFile> file = open(path);
        file->ReadCharacterSlots(slots);
        // The file ends 10 bytes into the fourth record, 5372 - 5362.
        EXPECT_EQ(Bytes(slots[3].begin(), slots[3].begin() + 10), Bytes(bytes.begin() + 5362, bytes.end()));
        EXPECT_TRUE(std::all_of(slots[3].begin() + 10, slots[3].end(), [](std::uint8_t b) { return b == 0; }));
        EXPECT_EQ(slots[4][0], 0); // absent: cleared, so no other file's bytes stay
        file->WriteCharacterSlots(slots);
    }
    Bytes expected = bytes;
    // The fourth record is written to its full length, 5362 + 1754 = 7116, with zeros where the
    // file had no bytes. The three absent slots add nothing.
    expected.resize(7116, 0);
    EXPECT_EQ(readFileBytes(path), expected);
}

TEST_F(GameFileTest, SavingGrowsAFileWhoseLastNameOrRecordStartsAtItsEnd)
{
    // The fourth name would start exactly at the end, 5378, so it is present with no bytes and its
    // field is appended.
    const Bytes bytes = patternedGame(5378, 100);
    const std::string path = folder.write("S.GAM", bytes);
    {
        std::unique_ptr<GameFile> file = open(path);
        file->ReadPartyNames();
        file->WritePartyNames(fieldsFor(*file, [](int i) {
            NameField field{};
            field[0] = static_cast<std::uint8_t>('A' + i);
            return field;
        }));
    }
    Bytes expected = bytes;
    for (std::size_t i = 0; i < 3; ++i) {
        const Bytes field = namedField(std::string(1, static_cast<char>('A' + i)));
        // 116 is the first record at 100 plus the name's place at 16 inside it.
        std::copy(field.begin(), field.end(), expected.begin() + static_cast<std::ptrdiff_t>(116 + i * 1754));
    }
    const Bytes last = namedField("D");
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(readFileBytes(path), expected);
    EXPECT_EQ(expected.size(), 5394u);
}

TEST_F(GameFileTest, ReadThenWriteWithoutChangeLeavesTheFileAsItWas)
{
    // The first size has 500 bytes after the seventh record, 12878 - 12378, which must survive the
    // save; the second ends exactly with its third record.
    for (const std::size_t size : {std::size_t{12878}, std::size_t{5362}}) {
        const Bytes bytes = patternedGame(size, 100);
        const std::string path = folder.write("S.GAM", bytes);
        {
            std::unique_ptr<GameFile> file = open(path);
            file->ReadCharacterSlots(slots);
            file->WriteCharacterSlots(slots);
        }
        EXPECT_EQ(readFileBytes(path), bytes);
    }
}

// A save that would change no byte writes nothing: no backup copy, no journal (every name
// that could be made is refused here, so any attempt would fail), the file's time as it was.
TEST_F(GameFileTest, ASaveThatChangesNoByteWritesNothing)
{
    const std::string path = folder.write("S.GAM", savedGame(100, 7));
    platform::FileState before;
    platform::SystemError error;
    // The state is taken before the open and again after the file is let go, so a write at closing
    // would show too.
    ASSERT_TRUE(platform::QueryPathState(path, before, error));
    {
        std::unique_ptr<GameFile> file = open(path);
        // Set up after the open, so that the refusals apply to the reads and saves alone.
        ScriptedIo io;
        io.refuseMaking = [](const std::string &) { return true; };
        file->ReadCharacterSlots(slots);
        file->WriteCharacterSlots(slots);
        const std::vector<std::string> names = file->ReadPartyNames();
        file->WritePartyNames(fieldsOfNames(*file, names));
    }
    platform::FileState after;
    ASSERT_TRUE(platform::QueryPathState(path, after, error));
    EXPECT_EQ(after, before);
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"S.GAM"});
}

TEST_F(GameFileTest, CharacterFileIsOneRecordWhateverItsLength)
{
    struct Case {
        std::size_t size;
        std::size_t sizeAfterSave;
    };
    // The record starts at byte 0 and is present even in an empty file. Shorter files grow to 1754
    // bytes; the 246 bytes past the record in the longest one stay.
    for (const Case c : {Case{0, 1754}, Case{40, 1754}, Case{1754, 1754}, Case{2000, 2000}}) {
        SCOPED_TRACE(c.size);
        const Bytes bytes = patternedGame(c.size, 0);
        const std::string path = folder.write("H.CHR", bytes);
        {
            std::unique_ptr<GameFile> file = open(path);
            EXPECT_EQ(file->ReadCharacterSlots(slots).size(), 1u);
            slots[0][52] = 99;
            file->WriteCharacterSlots(slots);
        }
        Bytes expected = bytes;
        expected.resize(c.sizeAfterSave, 0);
        expected[52] = 99;
        EXPECT_EQ(readFileBytes(path), expected);
    }
}

TEST_F(GameFileTest, CharacterFileNameIsWrittenAsSixteenBytesAtSixteenAndNothingElse)
{
    Bytes bytes = patternedGame(1754, 0);
    std::fill(bytes.begin() + 16, bytes.begin() + 32, 'Q'); // a name that fills its field
    const std::string path = folder.write("H.CHR", bytes);
    {
        std::unique_ptr<GameFile> file = open(path);
        const std::vector<std::string> names = file->ReadPartyNames();
        // With no zero in the field, the read must stop after 16 characters by itself.
        EXPECT_EQ(names, std::vector<std::string>{std::string(16, 'Q')});
        file->WritePartyNames(fieldsFor(*file, [](int) {
            NameField field{};
            field[0] = 'Z';
            return field;
        }));
    }
    // The one-letter name brings 15 zeros with it, so nothing of the old name remains behind it.
    const Bytes field = namedField("Z");
    std::copy(field.begin(), field.end(), bytes.begin() + 16);
    EXPECT_EQ(readFileBytes(path), bytes);
}

TEST_F(GameFileTest, FirstRecordOffsetBelowFourOrUnreadableMeansNothingIsPresent)
{
    struct Case {
        std::size_t size;
        std::int32_t offset;
    };
    // From 0 to 3 the name of record 0 would cover the offset field itself.
    const Case cases[] = {{12878, -1754}, {12878, -2147483647 - 1}, {12878, 0}, {12878, 3}, {19, 20}, {0, 0}};
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.offset);
        const Bytes bytes = patternedGame(c.size, c.offset);
        const std::string path = folder.write("S.GAM", bytes);
        {
            std::unique_ptr<GameFile> file = open(path);
            EXPECT_TRUE(file->ReadCharacterSlots(slots).empty());
            file->WriteCharacterSlots(slots);
        }
        {
            std::unique_ptr<GameFile> file = open(path);
            // The list keeps its seven places even when no name is present, so PresentNames, not
            // the list's length, tells what can be written.
            EXPECT_EQ(file->ReadPartyNames(), std::vector<std::string>(7));
            EXPECT_TRUE(file->PresentNames().empty());
            // With no name present, an empty map is the complete set of fields and is accepted.
            file->WritePartyNames({});
        }
        EXPECT_EQ(readFileBytes(path), bytes);
    }
}

// From 4 to 19 the offset field lies under the first 16 bytes of record 0, which no
// program changes: the records are read and written, and the field keeps its value.
TEST_F(GameFileTest, FirstRecordOffsetFromFourToNineteenHoldsItsRecords)
{
    // At 4 the first name starts at byte 20, right behind the offset field; at 16 the record and
    // the field start together; at 19 they share one byte.
    for (const std::int32_t offset : {4, 16, 19}) {
        SCOPED_TRACE(offset);
        const Bytes bytes = patternedGame(12878, offset);
        const std::string path = folder.write("S.GAM", bytes);
        {
            std::unique_ptr<GameFile> file = open(path);
            ASSERT_EQ(file->ReadCharacterSlots(slots).size(), 7u);
            file->WriteCharacterSlots(slots);
        }
        EXPECT_EQ(readFileBytes(path), bytes);
        {
            std::unique_ptr<GameFile> file = open(path);
            file->ReadPartyNames();
            ASSERT_EQ(file->PresentNames().size(), 7u);
            file->WritePartyNames(fieldsFor(*file, [](int) { return NameField{'Z'}; }));
        }
        Bytes expected = bytes;
        for (int i = 0; i < 7; ++i)
            putBytes(expected, static_cast<std::size_t>(offset + i * 1754 + 16), nameField("Z"));
        EXPECT_EQ(readFileBytes(path), expected);
        // Opened once more to show that the offset still leads to all seven records after the
        // names were written.
        std::unique_ptr<GameFile> file = open(path);
        EXPECT_EQ(file->ReadCharacterSlots(slots).size(), 7u);
    }
}

TEST_F(GameFileTest, LargeOffsetsAreComputedWithoutOverflow)
{
    // The second record would start at 2147483647, the largest 32-bit value, and its name beyond
    // it. A sum that wrapped round would turn negative and could pass for a place inside the file.
    const Bytes bytes = patternedGame(12878, 2147483647 - 1754);
    const std::string path = folder.write("S.GAM", bytes);
    std::unique_ptr<GameFile> file = open(path);
    EXPECT_TRUE(file->ReadCharacterSlots(slots).empty());
    EXPECT_EQ(file->ReadPartyNames(), std::vector<std::string>(7));
}

TEST_F(GameFileTest, NamesAreWrittenOnlyWithAFieldForEveryPresentNameAndNoOther)
{
    const Bytes bytes = patternedGame(5378, 100);
    const std::string path = folder.write("S.GAM", bytes);
    std::unique_ptr<GameFile> file = open(path);
    file->ReadPartyNames();
    EXPECT_EQ(file->PresentNames(), (std::vector<int>{0, 1, 2, 3}));
    // `tooFew` lacks name 3. `other` has the right number of fields, but one is for name 5, which
    // is absent, so counting them is not enough.
    const std::map<int, NameField> tooFew{{0, {}}, {1, {}}, {2, {}}};
    std::map<int, NameField> other = tooFew;
    other[5] = {};
    EXPECT_THROW(file->WritePartyNames(tooFew), std::logic_error);
    EXPECT_THROW(file->WritePartyNames(other), std::out_of_range);
    // The file is let go first, since a held file cannot be read everywhere.
    file.reset();
    EXPECT_EQ(readFileBytes(path), bytes);
}

// A disk that refuses every write from some point on: the save and its undo fail, the
// journal stays, and the next open puts the file back from it. When not one byte went
// in, the message says so.
TEST_F(GameFileTest, WritesThatKeepFailingAreReportedAsNotPutBackAndTheNextOpenPutsThemBack)
{
    struct Case {
        std::size_t budget;
        std::string outcome;
    };
    // A budget of 0 fails the very first write; 3608 lets part of the save through before the undo
    // fails as well.
    const Case cases[] = {
        {0, "Nothing was written."},
        {1754 * 2 + 100, "The file could not be put back as it was (" + textOf(platform::ErrorKind::NoSpace) +
                             "); pick it again to put it back and see what it holds."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.budget);
        const Bytes before = patternedGame(12878, 100);
        // The detour through "sub/.." must be gone from the path in the message.
        const std::string path = folder.write("sub/../S.GAM", before);
        std::unique_ptr<GameFile> file = open(path);
        file->ReadCharacterSlots(slots);
        for (CharacterRecord &slot : slots)
            slot[60] ^= 0xFF;
        try {
            // The failures end with this block, so the next open finds a working disk and can
            // restore the file.
            FailingIo io(FailingIo::What::InPlaceWrites, c.budget, platform::ErrorKind::NoSpace);
            file->WriteCharacterSlots(slots);
            ADD_FAILURE() << "no error";
        } catch (const platform::EWriteError &error) {
            EXPECT_EQ(error.Message(), "Cannot write file \"" + folder.path() + "S.GAM\". " +
                                           textOf(platform::ErrorKind::NoSpace) + ". " + c.outcome);
        }
        file.reset();
        // Only the save that wrote nothing leaves the old bytes; the other must leave a
        // half-written file, or the recovery below would prove nothing.
        EXPECT_EQ(readFileBytes(folder.path() + "S.GAM") == before, c.budget == 0);
        file = open(path);
        // Recovery is reported only when there was something to put back.
        EXPECT_EQ(file->RecoveredUnfinishedSave(), c.budget > 0);
        file.reset();
        EXPECT_EQ(readFileBytes(folder.path() + "S.GAM"), before);
        EXPECT_FALSE(fileExists(folder.path() + "S.GAM.journal"));
    }
}

TEST_F(GameFileTest, AFailedSaveIsUndoneAndSaysSo)
{
    const Bytes bytes = patternedGame(12878, 100);
    const std::string path = folder.write("S.GAM", bytes);
    std::unique_ptr<GameFile> file = open(path);
    file->ReadCharacterSlots(slots);
    slots[2][60] ^= 0xFF;
    slots[5][60] ^= 0xFF;
    {
        // Only the first flush fails, so the undo that follows can succeed.
        FailingIo io(FailingIo::What::FirstFlushInPlace, 0, platform::ErrorKind::NoSpace);
        try {
            file->WriteCharacterSlots(slots);
            ADD_FAILURE() << "no error";
        } catch (const platform::EWriteError &error) {
            EXPECT_EQ(error.Message(), "Cannot write file \"" + path + "\". " + textOf(platform::ErrorKind::NoSpace) +
                                           ". The file was left as it was.");
        }
    }
    // Where a held file cannot be read by others, the check waits for the final comparison.
    if (othersCanReadAHeldFile()) {
        EXPECT_EQ(readFileBytes(path), bytes);
    }
    // The failed save and its undo both touched the file, so the object must accept the state it
    // left itself.
    file->WriteCharacterSlots(slots); // the retry is not taken for another program's change
    file.reset();
    Bytes expected = bytes;
    expected[100 + 2 * 1754 + 60] ^= 0xFF;
    expected[100 + 5 * 1754 + 60] ^= 0xFF;
    EXPECT_EQ(readFileBytes(path), expected);
}

TEST_F(GameFileTest, OnlyWhatWasReadIsWrittenAndAbsentSlotsAreCleared)
{
    const std::string first = folder.write("A.GAM", patternedGame(12878, 100));
    const Bytes three = patternedGame(5362, 100);
    const std::string second = folder.write("B.GAM", three);
    // Fills all seven slots from the first file, so leftovers would show when the shorter one is
    // read.
    readSlots(first);
    std::unique_ptr<GameFile> file = open(second);
    EXPECT_EQ(file->ReadCharacterSlots(slots).size(), 3u);
    for (std::size_t i = 3; i < slots.size(); ++i)
        EXPECT_TRUE(std::all_of(slots[i].begin(), slots[i].end(), [](std::uint8_t b) { return b == 0; })) << i;
    file->WriteCharacterSlots(slots);
    // The names of this file were never read, so even an empty map is refused, unlike after a read
    // that found none.
    EXPECT_THROW(file->WritePartyNames({}), std::logic_error);
    file.reset();
    // Still three records: the four cleared slots were not appended.
    EXPECT_EQ(readFileBytes(second), three);
}

TEST_F(GameFileTest, FailedReadsAreReportedInsteadOfLeavingZerosInTheSlot)
{
    // 1778 is the 4-byte offset, one whole record and 20 bytes more, so the failure falls inside
    // the second record, after a good one.
    for (const std::size_t budget : {std::size_t{0}, std::size_t{4 + 1754 + 20}}) {
        SCOPED_TRACE(budget);
        const std::string path = folder.write("S.GAM", patternedGame(12878, 100));
        std::unique_ptr<GameFile> file = open(path);
        // Created after the open, so it is the read of the slots that fails.
        FailingIo io(FailingIo::What::Reads, budget);
        const std::string expected = "Cannot read file \"" + path + "\". " + textOf(platform::ErrorKind::DeviceError);
        try {
            file->ReadCharacterSlots(slots);
            ADD_FAILURE() << "no error";
        } catch (const platform::EReadError &error) {
            EXPECT_EQ(error.Message(), expected);
        }
    }
    const std::string path = folder.write("H.CHR", patternedGame(1754, 0));
    std::unique_ptr<GameFile> file = open(path);
    // Three bytes are fewer than the 16 of the name, so the read fails before the name is
    // complete.
    FailingIo io(FailingIo::What::Reads, 3);
    EXPECT_THROW(file->ReadPartyNames(), platform::EReadError);
}

TEST_F(GameFileTest, OpenedFileIsHeldExclusively)
{
    const std::string path = folder.write("S.GAM", patternedGame(200, 100));
    std::unique_ptr<GameFile> first = open(path);
    EXPECT_THROW(OpenGameFile(path), platform::EFOpenError);
}

// Before its first byte, a save copies the whole file as it then is into "backups" beside
// it, and keeps the newest ten copies; a copy that cannot be made stops the save.
TEST_F(GameFileTest, EachSaveFirstCopiesTheWholeFileIntoBackupsAndKeepsTheNewestTen)
{
    const Bytes before = patternedGame(12878, 100);
    const std::string path = folder.write("SAVES/S.GAM", before);
    // saved[0] is the file as made and saved[n] the file after save n, 13 states in the end.
    std::vector<Bytes> saved{before};
    for (int i = 0; i < 12; ++i) {
        std::unique_ptr<GameFile> file = open(path);
        file->ReadCharacterSlots(slots);
        // Each pass must change the byte, because a save without a change makes no copy. It starts
        // as 160 * 7 = 1120, which is 96 in one byte, so even the first mark, 0, differs.
        slots[0][60] = static_cast<std::uint8_t>(i);
        file->WriteCharacterSlots(slots);
        file.reset();
        saved.push_back(readFileBytes(path));
    }
    const std::vector<std::string> copies = platform::BackupCopies(path);
    ASSERT_EQ(copies.size(), 10u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(copies[i]);
        EXPECT_EQ(copies[i].rfind(folder.path() + nativePath("SAVES/backups/S.GAM."), 0), 0u);
        // A copy holds the file from before its save, so twelve saves copied states 0 to 11. The
        // newest ten are 2 to 11, the oldest first.
        EXPECT_EQ(readFileBytes(copies[i]), saved[i + 2]);
    }
    // The copies also have S.GAM in their names and must not be offered as games.
    EXPECT_EQ(ListGameFiles(folder.path()), std::vector<std::string>{nativePath("SAVES/S.GAM")});
}

TEST_F(GameFileTest, ABackupThatCannotBeMadeStopsTheSaveBeforeAnyByte)
{
    const Bytes before = patternedGame(12878, 100);
    const std::string path = folder.write("S.GAM", before);
    // A plain file takes the folder's name, so the folder cannot be created.
    folder.write("backups", bytesOf("a file where the folder should be"));
    std::unique_ptr<GameFile> file = open(path);
    file->ReadCharacterSlots(slots);
    slots[0][60] ^= 0xFF;
    try {
        file->WriteCharacterSlots(slots);
        ADD_FAILURE() << "no error";
    } catch (const platform::EBackupFailed &error) {
        EXPECT_EQ(error.Message(), "No backup copy could be made (Cannot create folder \"" + folder.path() +
                                       nativePath("backups/") + "\". " + textOf(platform::ErrorKind::NotFolder) + ")");
    }
    if (othersCanReadAHeldFile()) {
        EXPECT_EQ(readFileBytes(path), before);
    }
    // The save stopped before it began a journal, so the next open has nothing to put back.
    EXPECT_FALSE(fileExists(path + ".journal"));
    // The same object can save after the refusal, with its slots as they were, once the caller
    // agrees to do without a copy.
    file->WriteCharacterSlots(slots, platform::SafetyNet::JournalOnly);
    file.reset();
    EXPECT_NE(readFileBytes(path), before);
}
