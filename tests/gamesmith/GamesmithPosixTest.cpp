// Another program changes the file while the command line saves it (file locks on POSIX
// are advisory): the save refuses with the windows' message and writes nothing.
#include "GameFixtures.h"
#include "ScriptedIo.h"
#include "TempFolder.h"
#include "gamedata/SaveJournal.h"
#include "gamesmith/pictures/Portrait.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sstream>
#include <unistd.h>

TEST(GamesmithPosix, AFileChangedByAnotherProgramDuringTheSaveIsRefusedAndLeftAsTheOtherMadeIt)
{
    TempFolder folder;
    const std::string path = folder.write("GAME1.GAM", savedGame(100, 2, 0));
    Bytes changed = readFileBytes(path);
    changed[5] ^= 0xff;
    ScriptedIo io;
    // The other program writes while the backup copy is being made.
    io.refuseMaking = [&](const std::string &made) {
        if (made.find("backups") != std::string::npos && readFileBytes(path) != changed) {
            const int fd = ::open(path.c_str(), O_WRONLY);
            EXPECT_EQ(::pwrite(fd, &changed[5], 1, 5), 1);
            ::close(fd);
        }
        return false;
    };
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream told;
    const int status = gamesmith::Run({"gamesmith", "set", path, "--slot", "1", "--value", "CR1=1"}, {in, out, told});
    EXPECT_EQ(status, gamesmith::Failed);
    EXPECT_NE(told.str().find("changed by another program"), std::string::npos) << told.str();
    EXPECT_EQ(readFileBytes(path), changed);
}

// A restore writes the copy into the file in place, as a save does: the file stays the same
// file (its inode, its other names, its mode, its owner, for the superuser restoring a
// player's file too), and nothing is left beside it to be renamed after a power cut.
TEST(GamesmithPosix, ARestoreKeepsTheFileItsNamesItsModeAndItsOwner)
{
    TempFolder folder;
    const Bytes game = savedGame(100, 2, 0);
    const std::string path = folder.write("GAME1.GAM", game);
    const std::string other = folder.path() + "SAME.GAM";
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool superuser = ::geteuid() == 0;
    if (superuser) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    struct stat was {};
    ASSERT_EQ(::stat(path.c_str(), &was), 0);
    std::istringstream in;
    std::ostringstream out, told;
    ASSERT_EQ(gamesmith::Run({"gamesmith", "set", path, "--slot", "1", "--value", "CR1=1"}, {in, out, told}),
              gamesmith::Done)
        << told.str();
    ASSERT_EQ(gamesmith::Run({"gamesmith", "restore", path, "1"}, {in, out, told}), gamesmith::Done) << told.str();
    EXPECT_EQ(readFileBytes(path), game);
    EXPECT_EQ(readFileBytes(other), game);
    struct stat now {};
    ASSERT_EQ(::stat(path.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(now.st_nlink, 2u);
    EXPECT_EQ(now.st_mode & 07777, 0640u);
    EXPECT_EQ(now.st_uid, was.st_uid);
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"GAME1.GAM", "SAME.GAM", "backups"}));
}

// A command opens the file it is given without listing its folder (a folder of 50,000 files
// costs it nothing more than one of its own).
TEST(GamesmithPosix, AFileIsShownAndSetWithoutItsFolderBeingListed)
{
    TempFolder folder;
    const std::string path = folder.write("GAME1.GAM", savedGame(100, 2, 0));
    folder.write("PARTY/ALRIK.CHR", characterRecord(1, "ALRIK"));
    int listings = 0;
    ScriptedIo io;
    io.refuseListing = [&](const std::string &listed) {
        listings += listed.rfind(folder.path(), 0) == 0 && listed.find("backups") == std::string::npos;
        return false;
    };
    std::istringstream in;
    std::ostringstream out, told;
    EXPECT_EQ(gamesmith::Run({"gamesmith", "show", path}, {in, out, told}), gamesmith::Done) << told.str();
    EXPECT_EQ(gamesmith::Run({"gamesmith", "set", path, "--slot", "1", "--value", "CR1=3"}, {in, out, told}),
              gamesmith::Done)
        << told.str();
    EXPECT_EQ(readFileBytes(path)[100 + 52], 3);
    EXPECT_EQ(listings, 0);
}

// While a window holds a file, the reading commands read it between its saves, as they
// would without the window, and leave what lies beside it alone; a writing command is
// refused with nothing written.
TEST(GamesmithPosix, ReadingCommandsReadAHeldFileWritingOnesAreRefused)
{
    TempFolder folder;
    const std::string path = folder.write("GAME1.GAM", savedGame(100, 3, 0));
    std::istringstream in;
    std::ostringstream ignored;
    ASSERT_EQ(gamesmith::Run({"gamesmith", "set", path, "--slot", "2", "--value", "CR1=9"}, {in, ignored, ignored}),
              gamesmith::Done);
    const std::string copy = folder.path() + "backups/" + filesIn(folder.path() + "backups").at(0);
    const std::vector<std::vector<std::string>> reading = {{"gamesmith", "show", path},
                                                           {"gamesmith", "show", path, path, "--json"},
                                                           {"gamesmith", "backups", path, "--json"},
                                                           {"gamesmith", "diff", copy, path}};
    const auto outputs = [&] {
        std::vector<std::string> said;
        for (const std::vector<std::string> &command : reading) {
            std::ostringstream out, told;
            const int status = gamesmith::Run(command, {in, out, told});
            said.push_back(std::to_string(status) + "\n" + out.str() + told.str());
        }
        return said;
    };
    const std::vector<std::string> free = outputs();
    const Bytes game = readFileBytes(path);
    const std::unique_ptr<gamedata::GameFile> window = gamedata::OpenGameFile(path);
    const std::string journal = gamedata::JournalPath(path);
    const Bytes planted{'n', 'o', 't', ' ', 'a', ' ', 'j', 'o', 'u', 'r', 'n', 'a', 'l'};
    writeFileBytes(journal, planted);
    EXPECT_EQ(outputs(), free);
    std::ostringstream out, told;
    EXPECT_EQ(gamesmith::Run({"gamesmith", "set", path, "--slot", "1", "--value", "CR1=3"}, {in, out, told}),
              gamesmith::Failed);
    EXPECT_NE(told.str().find("in use by another program"), std::string::npos) << told.str();
    EXPECT_EQ(readFileBytes(path), game);
    EXPECT_EQ(readFileBytes(journal), planted);
}
