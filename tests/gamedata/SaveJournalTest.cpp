#include "gamedata/SaveJournal.h"
#include "FailingIo.h"
#include "GameFixtures.h"
#include "OtherProcess.h"
#include "gamedata/GameFile.h"
#include "gamedata/GameFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace gamedata;

namespace {

SaveJournal sampleJournal()
{
    return {801, 1234567, 5372, 7116, {{100, Bytes(1754, 7), 1754, 99}, {3608, Bytes(10, 3), 1754, 42}}};
}

platform::FileState stateOf(const std::string &path)
{
    platform::FileState state;
    platform::SystemError error;
    EXPECT_TRUE(platform::QueryPathState(path, state, error));
    return state;
}

// The journal a save of `bytes` with record 2's byte 60 flipped would have left.
SaveJournal journalOfAnEdit(const std::string &path, const Bytes &bytes)
{
    const platform::FileState state = stateOf(path);
    Bytes after(bytes.begin() + 100 + 2 * 1754, bytes.begin() + 100 + 3 * 1754);
    after[60] ^= 0xFF;
    return {state.Device,
            state.Inode,
            static_cast<std::int64_t>(bytes.size()),
            static_cast<std::int64_t>(bytes.size()),
            {{100 + 2 * 1754, Bytes(bytes.begin() + 100 + 2 * 1754, bytes.begin() + 100 + 3 * 1754), 1754,
              Checksum(after)}}};
}

} // namespace

TEST(SaveJournal, EveryCutAndEveryChangedByteMakesItInvalid)
{
    const Bytes whole = EncodeJournal(sampleJournal());
    ASSERT_EQ(DecodeJournal(whole), sampleJournal());
    for (std::size_t size = 0; size < whole.size(); ++size)
        ASSERT_FALSE(DecodeJournal(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)))) << size;
    Bytes longer = whole;
    longer.push_back(0);
    EXPECT_FALSE(DecodeJournal(longer));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes changed = whole;
        changed[at] ^= 0x01;
        ASSERT_FALSE(DecodeJournal(changed)) << at;
    }
}

class JournalAtOpen : public ::testing::Test {
protected:
    TempFolder folder;
    Bytes before = savedGame(100, 7, 0);
    std::string path = folder.write("S.GAM", before);
    std::string journal = JournalPath(path);
    SlotArray slots{};

    // Opens the file as a window does; whether the open said it put a save back.
    bool open()
    {
        std::unique_ptr<GameFile> file = OpenGameFile(path);
        file->ReadCharacterSlots(slots);
        return file->RecoveredUnfinishedSave();
    }
};

TEST_F(JournalAtOpen, AValidJournalPutsTheOldBytesAndSizeBack)
{
    Bytes torn = before; // record 2 written up to byte 1000, and the file grown
    torn[100 + 2 * 1754 + 60] ^= 0xFF;
    torn[100 + 2 * 1754 + 1200] ^= 0xFF;
    torn.resize(before.size() + 500, 0);
    writeFileBytes(path, torn);
    SaveJournal left = journalOfAnEdit(path, before);
    left.SizeAfter = static_cast<std::int64_t>(torn.size());
    const Bytes bytes = EncodeJournal(left);
    writeFileBytes(journal, bytes);
    EXPECT_TRUE(open());
    EXPECT_EQ(readFileBytes(path), before);
    EXPECT_FALSE(fileExists(journal));
    EXPECT_EQ(UnfinishedSaveText(path),
              "The last save of \"" + path + "\" did not finish; the file was put back as it was before that save.");
}

// A journal cut short was never acted on; one of another file (same name, other inode)
// is not ours to apply; one whose save had written everything needs nothing undone.
TEST_F(JournalAtOpen, JournalsThatMustNotActAreDeletedAndTheFileLeftAlone)
{
    Bytes edited = before;
    edited[100 + 2 * 1754 + 60] ^= 0xFF;
    const Bytes valid = EncodeJournal(journalOfAnEdit(path, before));
    SaveJournal otherFile = journalOfAnEdit(path, before);
    otherFile.Inode += 1;
    struct Case {
        const char *what;
        Bytes file;
        Bytes journal;
    };
    const Case cases[] = {
        {"cut short", edited, Bytes(valid.begin(), valid.end() - 1)},
        {"empty", edited, {}},
        {"of another file", edited, EncodeJournal(otherFile)},
        {"of a save that was whole", edited, valid},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(path, c.file);
        writeFileBytes(journal, c.journal);
        EXPECT_FALSE(open());
        EXPECT_EQ(readFileBytes(path), c.file);
        EXPECT_FALSE(fileExists(journal));
    }
}

TEST_F(JournalAtOpen, AJournalThatCannotBeWrittenStopsTheSaveBeforeAnyByte)
{
    std::unique_ptr<GameFile> file = OpenGameFile(path);
    file->ReadCharacterSlots(slots);
    slots[3][60] ^= 0xFF;
    try {
        FailingIo io(FailingIo::What::Writes, 100, platform::ErrorKind::NoSpace);
        file->WriteCharacterSlots(slots, BackupPolicy::Skip);
        ADD_FAILURE() << "no error";
    } catch (const platform::EWriteError &error) {
        EXPECT_EQ(error.Message(), "Cannot write file \"" + path +
                                       "\". Its save journal could not be written (Cannot "
                                       "write file \"" +
                                       journal + "\". " + textOf(platform::ErrorKind::NoSpace) +
                                       "). Nothing was written.");
    }
    if (othersCanReadAHeldFile()) {
        EXPECT_EQ(readFileBytes(path), before);
    }
    EXPECT_FALSE(fileExists(journal));
    file->WriteCharacterSlots(slots); // the retry writes
    file.reset();
    EXPECT_NE(readFileBytes(path), before);
    EXPECT_FALSE(fileExists(journal));
}

TEST_F(JournalAtOpen, TheListingNeverShowsAJournal)
{
    writeFileBytes(journal, {});
    folder.write("H.CHR.journal", {});
    EXPECT_EQ(ListGameFiles(folder.path()), std::vector<std::string>{"S.GAM"});
}
