// What only POSIX systems have: owners and permission bits of a journal, links, holes.
#include "GameFixtures.h"
#include "JournalAtOpen.h"
#include "gamedata/GameFile.h"
#include "gamedata/SaveJournal.h"
#include "platform/Backups.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace gamedata;

// A journal another user could have written is never acted on, however valid it is.
TEST_F(JournalAtOpen, AJournalOfAnotherUserOrWritableByOthersIsLeftAlone)
{
    leaveUnfinishedSave(path);
    const Bytes torn = readFileBytes(path);
    const Bytes journalBytes = readFileBytes(journal);
    struct Case {
        const char *what;
        mode_t mode;
        bool otherOwner;
        std::string why;
    };
    std::vector<Case> cases = {
        {"group may write", 0620, false, "other users may write it"},
        {"anyone may write", 0606, false, "other users may write it"},
    };
    if (geteuid() == 0)
        cases.push_back({"of another user", 0600, true, "it does not belong to the owner of the file"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(journal, journalBytes);
        ASSERT_EQ(chmod(journal.c_str(), c.mode), 0);
        if (c.otherOwner) {
            ASSERT_EQ(chown(journal.c_str(), 65534, 65534), 0);
        }
        EXPECT_EQ(open(path), JournalLeftAloneText(path, platform::Phrase::Given(c.why)).Text());
        EXPECT_EQ(readFileBytes(path), torn);
        EXPECT_EQ(readFileBytes(journal), journalBytes);
        ASSERT_EQ(unlink(journal.c_str()), 0);
    }
    writeFileBytes(journal, journalBytes); // the owner's own, as a save writes it
    ASSERT_EQ(chmod(journal.c_str(), 0600), 0);
    EXPECT_EQ(open(path), UnfinishedSaveText(path).Text());
    EXPECT_EQ(readFileBytes(path), before);
}

TEST_F(JournalAtOpen, AJournalIsWrittenForItsOwnerAlone)
{
    const mode_t old = umask(0);
    std::unique_ptr<GameFile> file = OpenGameFile(path);
    file->ReadCharacterSlots(slots);
    slots[1][60] ^= 0xFF;
    struct Probe : platform::SystemIo {
        std::string journal;
        mode_t mode = 0;
        bool flush(platform::FileHandle handle, platform::SystemError &error) override
        {
            struct stat status {};
            if (mode == 0 && ::stat(journal.c_str(), &status) == 0)
                mode = status.st_mode & 07777;
            return SystemIo::flush(handle, error);
        }
    } probe;
    probe.journal = journal;
    platform::setSystemIo(&probe);
    file->WriteCharacterSlots(slots, platform::SafetyNet::JournalOnly);
    platform::setSystemIo(nullptr);
    umask(old);
    EXPECT_EQ(probe.mode, 0600u);
}

TEST_F(JournalAtOpen, ThePlantedNonFileAndLinkAreLeftAlone)
{
    ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
    EXPECT_EQ(open(path), JournalLeftAloneText(path, platform::Phrase::Given("it is not a regular file")).Text());
    ASSERT_EQ(unlink(journal.c_str()), 0);
    const std::string target = folder.write("elsewhere", EncodeJournal({}));
    ASSERT_EQ(symlink(target.c_str(), journal.c_str()), 0);
    EXPECT_NE(open(path).find("was left alone: it could not be read"), std::string::npos);
    EXPECT_EQ(readFileBytes(path), before);
}

// The journal lies beside the file a link names: a save cut short through the link is
// put back when the file is opened by its own name.
TEST_F(JournalAtOpen, ASaveCutShortThroughASymbolicLinkIsFoundByTheFilesOwnName)
{
    const std::string link = folder.path() + "LINK.GAM";
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    leaveUnfinishedSave(link);
    EXPECT_FALSE(fileExists(link + ".journal"));
    EXPECT_EQ(open(path), UnfinishedSaveText(path).Text());
    EXPECT_EQ(readFileBytes(path), before);
}

// A copy of a file with holes takes the disk space of its data, not of its size.
TEST(BackupCopiesPosix, ACopyKeepsTheHolesOfItsFile)
{
    TempFolder folder;
    Bytes game = savedGame(100, 7, 0);
    const std::string path = folder.write("BIG.GAM", game);
    constexpr off_t size = 64 * 1024 * 1024;
    ASSERT_EQ(truncate(path.c_str(), size), 0);
    SlotArray slots{};
    std::unique_ptr<GameFile> file = OpenGameFile(path);
    file->ReadCharacterSlots(slots);
    slots[0][60] ^= 0xFF;
    file->WriteCharacterSlots(slots);
    file.reset();
    const std::vector<std::string> copies = platform::BackupCopies(path);
    ASSERT_EQ(copies.size(), 1u);
    struct stat status {};
    ASSERT_EQ(stat(copies[0].c_str(), &status), 0);
    EXPECT_EQ(status.st_size, size);
    EXPECT_LT(status.st_blocks * 512, 1024 * 1024);
    const Bytes copy = readFileBytes(copies[0]);
    game.resize(static_cast<std::size_t>(size), 0);
    EXPECT_TRUE(copy == game);
}

// Two names of one file in one folder: a save cut short through one name is put back
// when the file is opened through the other, and the journal of a name never undoes a
// save made through the other.
TEST_F(JournalAtOpen, TwoNamesOfOneFileShareWhatTheirJournalsProve)
{
    const std::string other = folder.path() + "OTHER.GAM";
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    leaveUnfinishedSave(path);
    EXPECT_EQ(open(other), UnfinishedSaveText(other).Text());
    EXPECT_EQ(readFileBytes(path), before);
    EXPECT_FALSE(fileExists(journal));

    leaveUnfinishedSave(path);
    const Bytes journalBytes = readFileBytes(journal);
    EXPECT_EQ(open(path), UnfinishedSaveText(path).Text());
    {
        std::unique_ptr<GameFile> file = OpenGameFile(other);
        file->ReadCharacterSlots(slots);
        slots[4][70] ^= 0xFF;
        file->WriteCharacterSlots(slots); // a save through the other name
    }
    const Bytes savedThroughOther = readFileBytes(other);
    writeFileBytes(journal, journalBytes); // as if the first name's journal were left
    ASSERT_EQ(chmod(journal.c_str(), 0600), 0);
    EXPECT_NE(open(path).find("does not match the file"), std::string::npos);
    EXPECT_EQ(readFileBytes(path), savedThroughOther);
}
