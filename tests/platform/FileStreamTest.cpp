#include "platform/FileStream.h"
#include "ChildProcess.h"
#include "FailingIo.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

std::string messageOfOpen(const std::string &path, std::uint16_t mode)
{
    try {
        TFileStream stream(path, mode);
    } catch (const EFOpenError &error) {
        return error.Message();
    }
    return "opened";
}

} // namespace

TEST(FileStream, SecondExclusiveOpenInTheSameProcessFails)
{
    TempFolder folder;
    const std::string path = folder.write("A.GAM", Bytes(10, 1));
    TFileStream first(path, fmOpenReadWrite);
    EXPECT_EQ(messageOfOpen(path, fmOpenReadWrite),
              "Cannot open file \"" + path + "\". The file is in use by another program");
    EXPECT_EQ(messageOfOpen(path, fmOpenRead | fmShareDenyWrite),
              "Cannot open file \"" + path + "\". The file is in use by another program");
}

TEST(FileStream, SecondExclusiveOpenInAnotherProcessFails)
{
    TempFolder folder;
    const std::string path = folder.write("A.GAM", Bytes(10, 1));
    {
        TFileStream first(path, fmOpenReadWrite);
        EXPECT_EQ(runInChild([&] { return messageOfOpen(path, fmOpenReadWrite) == "opened" ? 1 : 0; }), 0);
    }
    // Closing the stream releases the file.
    EXPECT_EQ(runInChild([&] { return messageOfOpen(path, fmOpenReadWrite) == "opened" ? 0 : 1; }), 0);
}

// Programs that lock with fcntl or lockf and ours keep each other out, both ways.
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
    {
        TFileStream ours(path, fmOpenReadWrite);
        EXPECT_EQ(runInChild([&] { return recordLock(F_WRLCK).second == 0 ? 1 : 0; }), 0);
        EXPECT_EQ(runInChild([&] { return recordLock(F_RDLCK).second == 0 ? 1 : 0; }), 0);
        EXPECT_EQ(runInChild([&] {
                      const int fd = ::open(path.c_str(), O_RDWR);
                      return ::lockf(fd, F_TLOCK, 0) == 0 ? 1 : 0;
                  }),
                  0);
    }
    for (const short type : {F_WRLCK, F_RDLCK}) {
        SCOPED_TRACE(type);
        const auto [fd, result] = recordLock(type);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(runInChild([&] {
                      return messageOfOpen(path, fmOpenReadWrite) ==
                                     "Cannot open file \"" + path + "\". The file is in use by another program"
                                 ? 0
                                 : 1;
                  }),
                  0);
        ::close(fd);
    }
    EXPECT_EQ(runInChild([&] { return messageOfOpen(path, fmOpenReadWrite) == "opened" ? 0 : 1; }), 0);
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

TEST(FileStream, MissingFileIsNotCreated)
{
    TempFolder folder;
    const std::string path = folder.path() + "sub/../NONE.CHR";
    EXPECT_EQ(messageOfOpen(path, fmOpenReadWrite),
              "Cannot open file \"" + folder.path() + "NONE.CHR\". No such file or directory");
    EXPECT_FALSE(fileExists(folder.path() + "NONE.CHR"));
}

TEST(FileStream, TransfersCountBytesAndSeekBeyondTheEndChangesNothing)
{
    TempFolder folder;
    const std::string path = folder.write("A.CHR", {1, 2, 3, 4, 5});
    {
        TFileStream stream(path, fmOpenReadWrite);
        std::uint8_t buffer[8] = {};
        EXPECT_EQ(stream.Seek(3, TSeekOrigin::soBeginning), 3);
        EXPECT_EQ(stream.Read(buffer, 8), 2);
        EXPECT_EQ(buffer[0], 4);
        EXPECT_EQ(stream.Position(), 5);
        EXPECT_EQ(stream.Seek(10, TSeekOrigin::soBeginning), 10);
        EXPECT_EQ(stream.Size(), 5);
        EXPECT_EQ(stream.Position(), 10);
        EXPECT_EQ(stream.Seek(-2, TSeekOrigin::soEnd), 3);
        EXPECT_EQ(stream.Write("xy", 2), 2);
    }
    EXPECT_EQ(readFileBytes(path), (Bytes{1, 2, 3, 'x', 'y'}));
}

TEST(FileStream, RefusedTransfersReturnWhatMovedAndRaiseNothing)
{
    TempFolder folder;
    const std::string path = folder.write("A.CHR", Bytes(8, 7));
    TFileStream stream(path, fmOpenReadWrite);
    std::uint8_t buffer[8] = {};
    {
        FailingIo io(FailingIo::What::Writes, 3, platform::ErrorKind::NoSpace);
        EXPECT_EQ(stream.Write(buffer, 8), 3);
        EXPECT_TRUE(stream.LastError().Is(platform::ErrorKind::NoSpace));
    }
    {
        FailingIo io(FailingIo::What::Reads, 0);
        EXPECT_EQ(stream.Read(buffer, 8), 0);
        EXPECT_TRUE(stream.LastError().Is(platform::ErrorKind::DeviceError));
    }
    FailingIo io(FailingIo::What::Flush, 0);
    EXPECT_FALSE(stream.FlushToDisk());
}

TEST(FileStream, CreateEmptiesOnlyAFileNotInUse)
{
    TempFolder folder;
    const std::string path = folder.write("P.BMP", Bytes(5, 9));
    {
        TFileStream held(path, fmOpenRead | fmShareDenyWrite);
        EXPECT_THROW(TFileStream(path, fmCreate), EFCreateError);
    }
    EXPECT_EQ(readFileBytes(path).size(), 5u);
    {
        TFileStream created(path, fmCreate);
    }
    EXPECT_TRUE(readFileBytes(path).empty());
}
