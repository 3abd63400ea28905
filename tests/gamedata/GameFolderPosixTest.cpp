// Named pipes, devices and symbolic links in a game folder (POSIX only).
#include "TempFolder.h"
#include "gamedata/GameFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace gamedata;

// Named pipes, devices, sockets and dangling links are no game files: only regular
// files and links to them are listed, as a Windows folder has nothing else.
TEST(GameFolder, ListsOnlyRegularFilesAndLinksToThem)
{
    TempFolder folder;
    const std::string regular = folder.write("R.GAM", Bytes(30, 1));
    ASSERT_EQ(::mkfifo((folder.path() + "P.GAM").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (folder.path() + "Z.GAM").c_str()), 0);
    ASSERT_EQ(::symlink((folder.path() + "gone").c_str(), (folder.path() + "D.CHR").c_str()), 0);
    ASSERT_EQ(::symlink(regular.c_str(), (folder.path() + "L.CHR").c_str()), 0);
    folder.makeFolder("SUB");
    ASSERT_EQ(::mkfifo((folder.path() + "SUB/Q.CHR").c_str(), 0600), 0);
    folder.write("SUB/S.CHR", {});
    EXPECT_EQ(ListGameFiles(folder.path()), (std::vector<std::string>{"SUB/S.CHR", "L.CHR", "R.GAM"}));
}
