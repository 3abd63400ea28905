// What only POSIX systems have: record locks of other programs, named pipes, devices
// and symbolic links in a file's place, a standard output closed under the program.
#include "ChildProcess.h"
#include "LockProbe.h"
#include "OpenMessage.h"
#include "TempFolder.h"
#include "platform/ContentLock.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"
#include "platform/StdOut.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

// Programs that lock with fcntl, lockf or flock and ours keep each other out, both ways,
// also when ours lets readers in between its writes.
TEST(FileStream, RecordLocksOfOtherProgramsAndOursExcludeEachOther)
{
    TempFolder folder;
    const std::string path = folder.write("A.GAM", Bytes(10, 1));
    const auto recordLock = [&](short type) {
        const int fd = ::open(path.c_str(), O_RDWR);
        struct ::flock range {};
        range.l_type = type;
        range.l_whence = SEEK_SET;
        const int result = ::fcntl(fd, F_SETLK, &range);
        return std::pair{fd, result};
    };
    const std::string inUse = "Cannot open file \"" + path + "\". The file is in use by another program";
    for (const std::uint16_t mode : {fmOpenReadWrite, std::uint16_t(fmOpenReadWrite | fmShareReadersBetweenWrites)}) {
        SCOPED_TRACE(mode);
        {
            TFileStream ours(path, mode);
            EXPECT_EQ(runInChild([&] { return recordLock(F_WRLCK).second == 0 ? 1 : 0; }), 0);
            EXPECT_EQ(runInChild([&] { return recordLock(F_RDLCK).second == 0 ? 1 : 0; }), 0);
            EXPECT_EQ(runInChild([&] {
                          const int fd = ::open(path.c_str(), O_RDWR);
                          return ::lockf(fd, F_TLOCK, 0) == 0 ? 1 : 0;
                      }),
                      0);
            EXPECT_EQ(runInChild([&] {
                          const int fd = ::open(path.c_str(), O_RDONLY);
                          return ::flock(fd, LOCK_SH | LOCK_NB) == 0 ? 1 : 0;
                      }),
                      0);
            for (const std::uint16_t other : {fmOpenReadWrite, std::uint16_t(fmOpenRead | fmShareDenyWrite),
                                              std::uint16_t(fmOpenReadWrite | fmShareReadersBetweenWrites)})
                EXPECT_EQ(messageOfOpen(path, other), inUse) << other;
        }
        for (const short type : {F_WRLCK, F_RDLCK}) {
            SCOPED_TRACE(type);
            const auto [fd, result] = recordLock(type);
            ASSERT_EQ(result, 0);
            EXPECT_EQ(runInChild([&] { return messageOfOpen(path, mode) == inUse ? 0 : 1; }), 0);
            ::close(fd);
        }
        EXPECT_EQ(runInChild([&] { return messageOfOpen(path, mode) == "opened" ? 0 : 1; }), 0);
    }
}

// A holder that lets readers in does so once it says so, never while it writes (nor after a
// write it could not undo), and tells them that it holds the file.
TEST(FileStream, ReadersComeInOnlyBetweenTheHoldersWrites)
{
    TempFolder folder;
    const Bytes bytes{1, 2, 3, 4};
    const std::string path = folder.write("A.GAM", bytes);
    bool held = false;
    {
        TFileStream holder(path, fmOpenReadWrite | fmShareReadersBetweenWrites);
        EXPECT_FALSE(readerComesIn(path.c_str())); // it may still be putting a save back
        LetReadersIn(holder.Handle());
        EXPECT_TRUE(readerComesIn(path.c_str()));
        EXPECT_EQ(ReadBetweenWrites(path, 4, held), bytes);
        EXPECT_TRUE(held);
        {
            const ContentWriteLock writing(holder.Handle());
            ASSERT_TRUE(writing.Held());
            EXPECT_FALSE(readerComesIn(path.c_str()));
        }
        EXPECT_TRUE(readerComesIn(path.c_str()));
        {
            ContentWriteLock writing(holder.Handle());
            writing.KeepReadersOut();
        }
        EXPECT_FALSE(readerComesIn(path.c_str()));
    }
    EXPECT_EQ(ReadBetweenWrites(path, 4, held), bytes);
    EXPECT_FALSE(held);
    EXPECT_THROW(ReadBetweenWrites(path, 3, held), EReadError);
}

// A reader that keeps the content is waited for a while, then the write is refused.
TEST(FileStream, AWriterGivesUpOnAReaderThatKeepsTheContent)
{
    TempFolder folder;
    const std::string path = folder.write("A.GAM", Bytes(4, 1));
    TFileStream holder(path, fmOpenReadWrite | fmShareReadersBetweenWrites);
    LetReadersIn(holder.Handle());
    const int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct ::flock range {};
    range.l_type = F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_len = 4;
    ASSERT_EQ(::fcntl(reader, F_OFD_SETLK, &range), 0);
    const ContentWriteLock writing(holder.Handle());
    EXPECT_FALSE(writing.Held());
    EXPECT_EQ(writing.Failure().Text(), "The file is in use by another program");
    ::close(reader);
}

// Only regular files (and links to them) open; nothing else is opened, locked or
// waited for, and the message says what the name stands for.
TEST(FileStream, OnlyRegularFilesOpenAndNothingWaits)
{
    TempFolder folder;
    const std::string fifo = folder.path() + "P.GAM";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string toDevice = folder.path() + "Z.GAM";
    ASSERT_EQ(::symlink("/dev/zero", toDevice.c_str()), 0);
    const std::string toFile = folder.path() + "L.GAM";
    ASSERT_EQ(::symlink(folder.write("R.GAM", Bytes(4, 1)).c_str(), toFile.c_str()), 0);
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {fifo, "It is a named pipe, not a regular file"},
        {toDevice, "It is a character device, not a regular file"},
        {folder.makeFolder("D.GAM"), "It is a folder, not a regular file"},
    };
    ::alarm(20); // a blocked open ends the test program instead of hanging it
    for (const Case &c : cases)
        for (const std::uint16_t mode : {fmOpenReadWrite, std::uint16_t(fmOpenRead | fmShareDenyWrite)}) {
            SCOPED_TRACE(c.path);
            EXPECT_EQ(messageOfOpen(c.path, mode), "Cannot open file \"" + ExpandFileName(c.path) + "\". " + c.reason);
        }
    ::alarm(0);
    EXPECT_EQ(messageOfOpen(toFile, fmOpenReadWrite), "opened");
}

TEST(StdOut, ClosedStandardOutputRaisesIoError105)
{
    const int code = runInChild([] {
        ::close(STDOUT_FILENO);
        try {
            platform::WriteLnToStdOut("x");
        } catch (const platform::EInOutError &error) {
            return error.ErrorCode == 105 && error.Message() == "I/O error 105" ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0);
}
