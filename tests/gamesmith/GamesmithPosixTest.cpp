// Another program changes the file while the command line saves it (file locks on POSIX
// are advisory): the save refuses with the windows' message and writes nothing.
#include "GameFixtures.h"
#include "ScriptedIo.h"
#include "TempFolder.h"
#include "gamesmith/Commands.h"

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
