/*
 * Checks how file streams share, move, fail and create. Small files of known bytes are opened
 * through TFileStream, from this process or through a helper program, and refusals are compared by
 * their full message. A stream holds its file from construction to destruction, so the inner
 * blocks decide when the file is free again and when its bytes can be read back.
 */
#include "platform/FileStream.h"
#include "FailingIo.h"
#include "OpenMessage.h"
#include "OtherProcess.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

using namespace platform;

// Holding must work between two streams of one process too. A lock owned by the process as a whole
// would let the second open through. A reader that only denies writing is refused as well.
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
        const ProgramRun second = runHelper({"open", path});
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_EQ(second.output, "Cannot open file \"" + path + "\". The file is in use by another program\r\n");
    }
    // Closing the stream releases the file.
    EXPECT_EQ(runHelper({"open", path}).output, "opened\r\n");
}

TEST(FileStream, MissingFileIsNotCreated)
{
    TempFolder folder;
    // The folder "sub" is never made. The message must show the path with "sub/.." already
    // resolved.
    const std::string path = folder.path() + "sub/../NONE.CHR";
    EXPECT_EQ(messageOfOpen(path, fmOpenReadWrite),
              "Cannot open file \"" + folder.path() + "NONE.CHR\". " + SystemError::Of(ErrorKind::NotFound).Text());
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
        // Eight bytes are asked for at offset 3 of a five-byte file, so just 4 and 5 arrive. A
        // short count is the sign of the end, not an error.
        EXPECT_EQ(stream.Read(buffer, 8), 2);
        EXPECT_EQ(buffer[0], 4);
        EXPECT_EQ(stream.Position(), 5);
        // Moving to 10 is allowed and leaves the size at 5; only a write there could make the file
        // longer.
        EXPECT_EQ(stream.Seek(10, TSeekOrigin::soBeginning), 10);
        EXPECT_EQ(stream.Size(), 5);
        EXPECT_EQ(stream.Position(), 10);
        EXPECT_EQ(stream.Seek(-2, TSeekOrigin::soEnd), 3);
        // Two from the end is offset 3, so the letters replace 4 and 5 and the length stays.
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
        // Three of the eight bytes go through before the injected failure. The caller learns of it
        // from the short count and LastError, as nothing is thrown. The block ends this failure
        // before the next one is set up.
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
        // The refusal has to come before the file is emptied; the size check after the block would
        // find 0 bytes otherwise.
        EXPECT_THROW(TFileStream(path, fmCreate), EFCreateError);
    }
    EXPECT_EQ(readFileBytes(path).size(), 5u);
    {
        // With the file free again, opening it is enough to empty it, though nothing is written.
        TFileStream created(path, fmCreate);
    }
    EXPECT_TRUE(readFileBytes(path).empty());
}
