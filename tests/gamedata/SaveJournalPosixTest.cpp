// What only POSIX systems have: owners and permission bits of a journal, links, holes.
#include "GameFixtures.h"
#include "JournalAtOpen.h"
#include "gamedata/GameFile.h"
#include "gamedata/SaveJournal.h"
#include "platform/Backups.h"
#include "platform/SystemIo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace gamedata;

namespace {

// The owners and modes a file system shows (NTFS and FAT mounted for everyone give every file
// one owner and mode), and the user running: the game file and its journal appear so to the
// programs, whatever the disk under the test holds.
class ShownOwners : public platform::SystemIo {
public:
    struct Attributes {
        std::int64_t owner;
        std::int64_t group;
        std::uint32_t mode;
    };
    ShownOwners(const std::string &file, Attributes fileShows, const std::string &journal, Attributes journalShows,
                std::int64_t user)
        : m_file(inodeOf(file)), m_fileShows(fileShows), m_journal(inodeOf(journal)), m_journalShows(journalShows),
          m_user(user)
    {
        platform::setSystemIo(this);
    }
    ~ShownOwners() override { platform::setSystemIo(nullptr); }

    bool queryFile(platform::FileHandle file, platform::FileInfo &info, platform::SystemError &error) override
    {
        return platform::SystemIo::queryFile(file, info, error) && shown(info);
    }
    bool queryPath(const std::string &path, platform::FileInfo &info, platform::SystemError &error) override
    {
        return platform::SystemIo::queryPath(path, info, error) && shown(info);
    }
    std::int64_t userId() override { return m_user; }

private:
    static std::uint64_t inodeOf(const std::string &path)
    {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }
    bool shown(platform::FileInfo &info) const
    {
        const Attributes *shows = info.State.Inode == m_file      ? &m_fileShows
                                  : info.State.Inode == m_journal ? &m_journalShows
                                                                  : nullptr;
        if (shows) {
            info.Owner = shows->owner;
            info.Group = shows->group;
            info.Permissions = shows->mode;
        }
        return true;
    }
    std::uint64_t m_file;
    Attributes m_fileShows;
    std::uint64_t m_journal;
    Attributes m_journalShows;
    std::int64_t m_user;
};

} // namespace

// A journal is acted on when everyone who could have written it may write the file anyway:
// its owner is the running user, the file's owner or the superuser (or anyone, when anyone
// may write the file), and its group and others may write it only where they may write the
// file. NTFS and FAT mounted for everyone show the journal as they show the file.
TEST_F(JournalAtOpen, AJournalIsTrustedWhenWhoeverCouldWriteItMayWriteTheFile)
{
    leaveUnfinishedSave(path);
    const Bytes torn = readFileBytes(path);
    const Bytes journalBytes = readFileBytes(journal);
    using A = ShownOwners::Attributes;
    constexpr std::int64_t Player = 1000, Other = 1001, Root = 0, Games = 100, Staff = 50;
    struct Case {
        const char *what;
        A file;
        A journal;
        std::int64_t user;
        const char *distrust; // nothing: put back
    };
    const Case cases[] = {
        {"the player's own", {Player, Player, 0644}, {Player, Player, 0600}, Player, nullptr},
        {"NTFS (ntfs-3g defaults), the mounting user", {Player, Player, 0777}, {Player, Player, 0777}, Player, nullptr},
        {"NTFS (ntfs-3g defaults), another user", {Player, Player, 0777}, {Player, Player, 0777}, Other, nullptr},
        {"FAT with umask=000", {Player, Player, 0777}, {Player, Player, 0777}, Player, nullptr},
        {"FAT with umask=002", {Player, Games, 0775}, {Player, Games, 0775}, Player, nullptr},
        {"a save by the superuser", {Player, Player, 0644}, {Root, Root, 0600}, Player, nullptr},
        {"a save by another user of a file everyone writes",
         {Player, Player, 0666},
         {Other, Other, 0666},
         Player,
         nullptr},
        {"the superuser opens the player's file", {Player, Player, 0644}, {Player, Player, 0600}, Root, nullptr},
        {"another user's journal",
         {Player, Player, 0644},
         {Other, Other, 0600},
         Player,
         "it does not belong to the owner of the file"},
        {"another user's journal, file of the group",
         {Player, Games, 0664},
         {Other, Games, 0600},
         Player,
         "it does not belong to the owner of the file"},
        {"group may write, another group",
         {Player, Games, 0664},
         {Player, Staff, 0660},
         Player,
         "other users may write it"},
        {"group may write, the file's group may not",
         {Player, Games, 0644},
         {Player, Games, 0620},
         Player,
         "other users may write it"},
        {"anyone may write, the file only its group",
         {Player, Games, 0664},
         {Player, Games, 0606},
         Player,
         "other users may write it"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(path, torn);
        writeFileBytes(journal, journalBytes);
        std::string told;
        {
            ShownOwners shown(path, c.file, journal, c.journal, c.user);
            told = open(path);
        }
        if (c.distrust) {
            EXPECT_EQ(told, JournalLeftAloneText(path, platform::Phrase::Given(c.distrust)).Text());
            EXPECT_EQ(readFileBytes(path), torn);
            EXPECT_EQ(readFileBytes(journal), journalBytes);
        } else {
            EXPECT_EQ(told, UnfinishedSaveText(path).Text());
            EXPECT_EQ(readFileBytes(path), before);
            EXPECT_FALSE(fileExists(journal));
        }
    }
}

// The same on the disk itself, with owners only the superuser can give.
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
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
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

// The superuser saving a player's file (sudo gamesmith set) leaves what the player's next
// open can read and trust: the journal, the backups folder and the copy are the player's,
// with the file's mode; a save the superuser's kill cut short is put back by the player.
TEST_F(JournalAtOpen, WhatTheSuperuserMakesForAPlayersFileIsThePlayers)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser saves another user's file";
    constexpr uid_t Player = 65534;
    ASSERT_EQ(chown(path.c_str(), Player, Player), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    std::unique_ptr<GameFile> file = OpenGameFile(path);
    file->ReadCharacterSlots(slots);
    slots[1][60] ^= 0xFF;
    struct Probe : platform::SystemIo {
        std::string journal;
        struct stat seen {};
        bool flush(platform::FileHandle handle, platform::SystemError &error) override
        {
            if (seen.st_ino == 0)
                ::stat(journal.c_str(), &seen);
            return SystemIo::flush(handle, error);
        }
    } probe;
    probe.journal = journal;
    platform::setSystemIo(&probe);
    file->WriteCharacterSlots(slots);
    platform::setSystemIo(nullptr);
    file.reset();
    EXPECT_EQ(probe.seen.st_uid, Player);
    EXPECT_EQ(probe.seen.st_gid, Player);
    EXPECT_EQ(probe.seen.st_mode & 07777, 0640u);
    struct stat folderStatus {
    }, copyStatus{};
    ASSERT_EQ(::stat((folder.path() + "backups").c_str(), &folderStatus), 0);
    EXPECT_EQ(folderStatus.st_uid, Player);
    const std::vector<std::string> copies = platform::BackupCopies(path);
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(::stat(copies[0].c_str(), &copyStatus), 0);
    EXPECT_EQ(copyStatus.st_uid, Player);
    EXPECT_EQ(copyStatus.st_mode & 07777, 0640u);
}

// A journal name another user holds (planted in a shared folder) is never deleted or
// written through: the save asks to go on without a journal, and then saves.
TEST_F(JournalAtOpen, AJournalNameAnotherUserHoldsIsLeftAsItIs)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser plants another user's file here";
    const Bytes planted = bytesOf("another user's file");
    writeFileBytes(journal, planted);
    ASSERT_EQ(chown(journal.c_str(), 65534, 65534), 0);
    EXPECT_EQ(
        open(path),
        JournalLeftAloneText(path, platform::Phrase::Given("it does not belong to the owner of the file")).Text());
    std::unique_ptr<GameFile> file = OpenGameFile(path);
    file->ReadCharacterSlots(slots);
    slots[1][60] ^= 0xFF;
    EXPECT_THROW(file->WriteCharacterSlots(slots), platform::ENoJournal);
    file->WriteCharacterSlots(slots, platform::SafetyNet::CopyOnly);
    file.reset();
    EXPECT_NE(readFileBytes(path), before);
    EXPECT_EQ(readFileBytes(journal), planted);
    struct stat status {};
    ASSERT_EQ(::stat(journal.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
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

// Copies another user put in backups/ (in a folder others may write) are neither counted,
// pruned nor offered: the player's ten stay, numbered on from the player's own.
TEST(BackupCopiesPosix, CopiesOfAnotherUserAreNeitherCountedPrunedNorOffered)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser plants another user's copies here";
    TempFolder folder;
    const std::string path = folder.write("S.GAM", savedGame(100, 3, 0));
    std::vector<std::string> planted;
    for (int i = 0; i < 10; ++i) {
        planted.push_back(
            folder.write("backups/S.GAM.90000000" + std::to_string(i) + ".2026-06-01_12-00-00Z.bak", {1}));
        ASSERT_EQ(chown(planted.back().c_str(), 65534, 65534), 0);
    }
    SlotArray slots{};
    for (int mark = 1; mark <= 11; ++mark) {
        std::unique_ptr<GameFile> file = OpenGameFile(path);
        file->ReadCharacterSlots(slots);
        slots[0][60] = static_cast<std::uint8_t>(mark);
        file->WriteCharacterSlots(slots);
    }
    const std::vector<std::string> copies = platform::BackupCopies(path);
    ASSERT_EQ(copies.size(), 10u);
    EXPECT_NE(copies.front().find("S.GAM.000002."), std::string::npos) << copies.front();
    EXPECT_NE(copies.back().find("S.GAM.000011."), std::string::npos) << copies.back();
    for (const std::string &other : planted)
        EXPECT_TRUE(fileExists(other)) << other;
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
