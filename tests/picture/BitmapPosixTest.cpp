// What only POSIX systems have: named pipes, devices and links in a picture's place,
// permission bits, and a process that has ended.
#include "BitmapSamples.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A named pipe would block the open until a writer came; a device reads as endless bytes
// or none. Neither is a picture file: each is refused at once, saying what it is.
TEST(Bitmap, OnlyRegularFilesAreReadAndNothingWaits)
{
    TempFolder folder;
    const std::string fifo = folder.path() + "pipe.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string deviceLink = folder.path() + "zero.bmp";
    ASSERT_EQ(::symlink("/dev/zero", deviceLink.c_str()), 0);
    const std::string linkToPicture = folder.path() + "link.bmp";
    ASSERT_EQ(::symlink((folder.path() + "p.bmp").c_str(), linkToPicture.c_str()), 0);
    portrait().SaveToFile(folder.path() + "p.bmp");

    ::alarm(20); // a blocked open ends the test program instead of hanging it
    EXPECT_EQ(messageOfLoad(fifo), "Cannot open file \"" + fifo + "\". It is a named pipe, not a regular file");
    EXPECT_EQ(messageOfLoad(deviceLink),
              "Cannot open file \"" + deviceLink + "\". It is a character device, not a regular file");
    EXPECT_EQ(messageOfLoad(folder.path()),
              "Cannot open file \"" + folder.path() + "\". It is a folder, not a regular file");
    ::alarm(0);
    EXPECT_EQ(messageOfLoad(linkToPicture), "read");
}

TEST(Bitmap, ExportKeepsThePermissionsOfTheFileItReplaces)
{
    TempFolder folder;
    const std::string path = folder.write("p.bmp", bytesOf("old"));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    portrait().SaveToFile(path);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(readFileBytes(path).size(), 2102u);
}

// An export killed after writing its file beside the target leaves NAME.<pid>-<n>.tmp;
// the next export to that target deletes it, unless its writer still runs.
TEST(Bitmap, ExportDeletesWhatADeadExportLeftBeside)
{
    TempFolder folder;
    const int exitedPid = [] {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(0);
        ::waitpid(pid, nullptr, 0);
        return static_cast<int>(pid);
    }();
    const std::string dead = "p.bmp." + std::to_string(exitedPid) + "-0.tmp";
    folder.write(dead, bytesOf("half a picture"));
    folder.write("p.bmp.1-0.tmp", bytesOf("the first process runs"));
    folder.write("p.bmp.x-0.tmp", bytesOf("not ours"));
    folder.write("q.bmp." + std::to_string(exitedPid) + "-0.tmp", bytesOf("another target's"));
    portrait().SaveToFile(folder.path() + "p.bmp");
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"p.bmp", "p.bmp.1-0.tmp", "p.bmp.x-0.tmp",
                                                                "q.bmp." + std::to_string(exitedPid) + "-0.tmp"}));
}
