#include "gamedata/GameFile.h"
#include "FailingIo.h"
#include "TempFolder.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace gamedata;

namespace {

// A saved game of `size` bytes whose every byte tells its offset, with
// FirstRecordOffset at byte 16.
Bytes savedGame(std::size_t size, std::int32_t firstRecordOffset)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    if (size >= 20)
        putInt32(bytes, 16, firstRecordOffset);
    return bytes;
}

Bytes namedField(const std::string &name)
{
    Bytes field(16, 0);
    std::copy(name.begin(), name.end(), field.begin());
    return field;
}

struct GameFileTest : ::testing::Test {
    TempFolder folder;
    SlotArray slots{};

    GameFile open(const std::string &path)
    {
        std::optional<GameFile> file = OpenGameFile(path);
        EXPECT_TRUE(file.has_value());
        return std::move(*file);
    }
    std::vector<std::string> readSlots(const std::string &path)
    {
        GameFile file = open(path);
        return ReadCharacterSlots(*file.File, file.Kind, slots);
    }
};

} // namespace

TEST(GameFileKind, TellsTheKindByTheExtensionWithoutRegardToCase)
{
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
    EXPECT_FALSE(OpenGameFile("HERO.TXT").has_value());
}

TEST_F(GameFileTest, PresenceOfRecordsAndNamesFollowsTheirOwnRules)
{
    struct Case {
        std::size_t size;
        std::size_t records;
        std::size_t names;
    };
    const Case cases[] = {{100, 0, 0}, {5362, 3, 3}, {5372, 4, 3}, {5378, 4, 4}, {12878, 7, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const Bytes bytes = savedGame(c.size, 100);
        const std::string path = folder.write("S.GAM", bytes);
        EXPECT_EQ(readSlots(path).size(), c.records);

        GameFile file = open(path);
        const std::vector<std::string> names = ReadPartyNames(*file.File, file.Kind);
        ASSERT_EQ(names.size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) {
            const std::size_t at = 100 + i * 1754 + 16;
            const std::size_t end = std::min({at + 16, c.size});
            Bytes expected = i < c.names && at < end ? Bytes(bytes.begin() + at, bytes.begin() + end) : Bytes{};
            expected.erase(std::find(expected.begin(), expected.end(), 0), expected.end());
            EXPECT_EQ(bytesOf(names[i]), expected) << "name " << i;
        }
    }
}

TEST_F(GameFileTest, RecordCutOffByTheEndOfTheFileReadsZerosAndIsWrittenWhole)
{
    const Bytes bytes = savedGame(5372, 100);
    const std::string path = folder.write("S.GAM", bytes);
    for (CharacterRecord &slot : slots)
        slot.fill(0xEE);
    {
        GameFile file = open(path);
        ReadCharacterSlots(*file.File, file.Kind, slots);
        EXPECT_EQ(Bytes(slots[3].begin(), slots[3].begin() + 10), Bytes(bytes.begin() + 5362, bytes.end()));
        EXPECT_TRUE(std::all_of(slots[3].begin() + 10, slots[3].end(), [](std::uint8_t b) { return b == 0; }));
        EXPECT_EQ(slots[4][0], 0xEE);
        WriteCharacterSlots(*file.File, file.Kind, slots);
    }
    Bytes expected = bytes;
    expected.resize(7116, 0);
    EXPECT_EQ(readFileBytes(path), expected);
}

TEST_F(GameFileTest, SavingGrowsAFileWhoseLastNameOrRecordStartsAtItsEnd)
{
    const Bytes bytes = savedGame(5378, 100);
    const std::string path = folder.write("S.GAM", bytes);
    {
        GameFile file = open(path);
        WritePartyNames(*file.File, file.Kind, [](int i) {
            NameField field{};
            field[0] = static_cast<std::uint8_t>('A' + i);
            return field;
        });
    }
    Bytes expected = bytes;
    for (std::size_t i = 0; i < 3; ++i) {
        const Bytes field = namedField(std::string(1, static_cast<char>('A' + i)));
        std::copy(field.begin(), field.end(), expected.begin() + static_cast<std::ptrdiff_t>(116 + i * 1754));
    }
    const Bytes last = namedField("D");
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(readFileBytes(path), expected);
    EXPECT_EQ(expected.size(), 5394u);
}

TEST_F(GameFileTest, ReadThenWriteWithoutChangeLeavesTheFileAsItWas)
{
    for (const std::size_t size : {std::size_t{12878}, std::size_t{5362}}) {
        const Bytes bytes = savedGame(size, 100);
        const std::string path = folder.write("S.GAM", bytes);
        {
            GameFile file = open(path);
            ReadCharacterSlots(*file.File, file.Kind, slots);
            WriteCharacterSlots(*file.File, file.Kind, slots);
        }
        EXPECT_EQ(readFileBytes(path), bytes);
    }
}

TEST_F(GameFileTest, CharacterFileIsOneRecordWhateverItsLength)
{
    struct Case {
        std::size_t size;
        std::size_t sizeAfterSave;
    };
    for (const Case c : {Case{0, 1754}, Case{40, 1754}, Case{1754, 1754}, Case{2000, 2000}}) {
        SCOPED_TRACE(c.size);
        const Bytes bytes = savedGame(c.size, 0);
        const std::string path = folder.write("H.CHR", bytes);
        {
            GameFile file = open(path);
            EXPECT_EQ(ReadCharacterSlots(*file.File, file.Kind, slots).size(), 1u);
            slots[0][52] = 99;
            WriteCharacterSlots(*file.File, file.Kind, slots);
        }
        Bytes expected = bytes;
        expected.resize(c.sizeAfterSave, 0);
        expected[52] = 99;
        EXPECT_EQ(readFileBytes(path), expected);
    }
}

TEST_F(GameFileTest, CharacterFileNameIsWrittenAsSixteenBytesAtSixteenAndNothingElse)
{
    Bytes bytes = savedGame(1754, 0);
    std::fill(bytes.begin() + 16, bytes.begin() + 32, 'Q'); // a name that fills its field
    const std::string path = folder.write("H.CHR", bytes);
    {
        GameFile file = open(path);
        const std::vector<std::string> names = ReadPartyNames(*file.File, file.Kind);
        EXPECT_EQ(names, std::vector<std::string>{std::string(16, 'Q')});
        WritePartyNames(*file.File, file.Kind, [](int) {
            NameField field{};
            field[0] = 'Z';
            return field;
        });
    }
    const Bytes field = namedField("Z");
    std::copy(field.begin(), field.end(), bytes.begin() + 16);
    EXPECT_EQ(readFileBytes(path), bytes);
}

TEST_F(GameFileTest, NegativeOrUnreadableFirstRecordOffsetMeansNothingIsPresent)
{
    struct Case {
        std::size_t size;
        std::int32_t offset;
    };
    for (const Case c : {Case{12878, -1754}, Case{12878, -2147483647 - 1}, Case{19, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.size);
        const Bytes bytes = savedGame(c.size, c.offset);
        const std::string path = folder.write("S.GAM", bytes);
        {
            GameFile file = open(path);
            EXPECT_TRUE(ReadCharacterSlots(*file.File, file.Kind, slots).empty());
            EXPECT_EQ(ReadPartyNames(*file.File, file.Kind), std::vector<std::string>(7));
            WriteCharacterSlots(*file.File, file.Kind, slots);
            WritePartyNames(*file.File, file.Kind, [](int) -> NameField { throw std::logic_error("asked"); });
        }
        EXPECT_EQ(readFileBytes(path), bytes);
    }
}

TEST_F(GameFileTest, LargeOffsetsAreComputedWithoutOverflow)
{
    const Bytes bytes = savedGame(12878, 2147483647 - 1754);
    const std::string path = folder.write("S.GAM", bytes);
    GameFile file = open(path);
    EXPECT_TRUE(ReadCharacterSlots(*file.File, file.Kind, slots).empty());
    EXPECT_EQ(ReadPartyNames(*file.File, file.Kind), std::vector<std::string>(7));
}

TEST_F(GameFileTest, ARefusedNameFieldLeavesTheFileUntouched)
{
    const Bytes bytes = savedGame(12878, 100);
    const std::string path = folder.write("S.GAM", bytes);
    std::vector<int> asked;
    {
        GameFile file = open(path);
        EXPECT_THROW(WritePartyNames(*file.File, file.Kind,
                                     [&](int i) -> NameField {
                                         asked.push_back(i);
                                         if (i == 4)
                                             throw std::runtime_error("too long");
                                         return NameField{};
                                     }),
                     std::runtime_error);
    }
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(readFileBytes(path), bytes);
}

TEST_F(GameFileTest, FailedWritesAndFlushesAreReportedWithThePath)
{
    struct Case {
        FailingIo::What what;
        std::size_t budget;
        const char *reason;
    };
    const Case cases[] = {
        {FailingIo::What::Writes, 0, "No space left on device"},
        {FailingIo::What::Writes, 1754 * 2 + 100, "No space left on device"},
        {FailingIo::What::Flush, 0, "No space left on device"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.budget);
        const std::string path = folder.write("sub/../S.GAM", savedGame(12878, 100));
        GameFile file = open(path);
        ReadCharacterSlots(*file.File, file.Kind, slots);
        FailingIo io(c.what, c.budget, ENOSPC);
        const std::string expected = "Cannot write file \"" + folder.path() + "S.GAM\". " + c.reason;
        try {
            WriteCharacterSlots(*file.File, file.Kind, slots);
            ADD_FAILURE() << "no error";
        } catch (const platform::EWriteError &error) {
            EXPECT_EQ(error.Message(), expected);
        }
        try {
            WritePartyNames(*file.File, file.Kind, [](int) { return NameField{}; });
            ADD_FAILURE() << "no error";
        } catch (const platform::EWriteError &error) {
            EXPECT_EQ(error.Message(), expected);
        }
    }
}

TEST_F(GameFileTest, FailedReadsAreReportedInsteadOfLeavingZerosInTheSlot)
{
    for (const std::size_t budget : {std::size_t{0}, std::size_t{4 + 1754 + 20}}) {
        SCOPED_TRACE(budget);
        const std::string path = folder.write("S.GAM", savedGame(12878, 100));
        GameFile file = open(path);
        FailingIo io(FailingIo::What::Reads, budget);
        const std::string expected = "Cannot read file \"" + path + "\". Input/output error";
        try {
            ReadCharacterSlots(*file.File, file.Kind, slots);
            ADD_FAILURE() << "no error";
        } catch (const platform::EReadError &error) {
            EXPECT_EQ(error.Message(), expected);
        }
    }
    const std::string path = folder.write("H.CHR", savedGame(1754, 0));
    GameFile file = open(path);
    FailingIo io(FailingIo::What::Reads, 3);
    EXPECT_THROW(ReadPartyNames(*file.File, file.Kind), platform::EReadError);
}

TEST_F(GameFileTest, OpenedFileIsHeldExclusively)
{
    const std::string path = folder.write("S.GAM", savedGame(200, 100));
    GameFile first = open(path);
    EXPECT_THROW(OpenGameFile(path), platform::EFOpenError);
}
