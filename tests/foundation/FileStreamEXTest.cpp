/*
 * Checks a file stream that can reverse the byte order of typed values and align them to 4-byte
 * boundaries, along with its string and integer helpers. Most stream tests share a 16-byte file in
 * which each byte equals its own offset, so a value read tells where it was read from. The last
 * argument of ReadData and WriteData marks a transfer as typed: with false, neither swapping nor
 * alignment applies. Tests that inspect written bytes close the stream first and then read the
 * file back.
 */
#include "foundation/FileStreamEX.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "platform/SystemIo.h"

#include <array>
#include <gtest/gtest.h>

using platform::TSeekOrigin;

namespace {

struct StreamFixture : ::testing::Test {
    // Must be declared before path, whose initialiser writes into it.
    TempFolder folder;
    std::string path = folder.write(
        "T.BIN", {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F});
    std::unique_ptr<TFileStreamEX> open(bool swap = false, bool align = false)
    {
        auto stream = std::make_unique<TFileStreamEX>(path, platform::fmOpenReadWrite, swap);
        stream->SetAlignValues(align);
        return stream;
    }
};

using StreamEX = StreamFixture;

} // namespace

// Counts 2, 4 and 8 are reversed whole, and 12 is treated as three separate groups of 4. Other
// counts, such as 6 and 10, leave the bytes alone. The buffer is longer than the largest count, so
// writing past it would be noticed.
TEST(ConvertByteOrder, ChangesOnlyTheCountsItKnows)
{
    struct Case {
        int count;
        std::array<std::uint8_t, 14> expected;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},  {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {2, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},  {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {4, {4, 3, 2, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},  {6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {8, {8, 7, 6, 5, 4, 3, 2, 1, 9, 10, 11, 12, 13, 14}},  {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {12, {4, 3, 2, 1, 8, 7, 6, 5, 12, 11, 10, 9, 13, 14}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        std::array<std::uint8_t, 14> buffer = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        ConvertByteOrder(buffer.data(), c.count);
        EXPECT_EQ(buffer, c.expected);
    }
}

TEST_F(StreamEX, AlignedTypedTransfersMoveToTheNextBoundaryOnlyWhenTheValueWouldCrossIt)
{
    auto stream = open(false, true);
    std::uint8_t buffer[8] = {};

    // At 6 only 2 bytes remain before the boundary at 8, so a 4-byte value moves there and ends at
    // 12.
    stream->SetPosition(6);
    EXPECT_EQ(stream->ReadData(buffer, 4, true), 4);
    EXPECT_EQ(buffer[0], 8);
    EXPECT_EQ(stream->Position(), 12);

    // Two bytes from 6 end exactly at 8 without crossing it, so nothing moves.
    stream->SetPosition(6);
    EXPECT_EQ(stream->ReadData(buffer, 2, true), 2);
    EXPECT_EQ(buffer[0], 6);

    // The boundary is 4 bytes even for an 8-byte value: position 4 is already on one and stays.
    stream->SetPosition(4);
    EXPECT_EQ(stream->ReadData(buffer, 8, true), 8);
    EXPECT_EQ(buffer[0], 4);

    // The same position and size as the first read, but untyped, so it starts at 6.
    stream->SetPosition(6);
    EXPECT_EQ(stream->ReadData(buffer, 4, false), 4);
    EXPECT_EQ(buffer[0], 6);

    std::uint8_t value[2] = {0xAA, 0xBB};
    stream->SetPosition(7);
    EXPECT_EQ(stream->WriteData(value, 2, true), 2);
    stream.reset();
    const Bytes file = readFileBytes(path);
    // This byte held 0x07 before. A write that moves forward fills the skipped gap with zeros
    // rather than leaving the old contents.
    EXPECT_EQ(file[7], 0x00);
    EXPECT_EQ(file[8], 0xAA);
    EXPECT_EQ(file[9], 0xBB);
}

TEST_F(StreamEX, WithoutAlignmentNothingMovesBeforeATransfer)
{
    auto stream = open(true, false);
    std::uint8_t buffer[4] = {};
    stream->SetPosition(7);
    EXPECT_EQ(stream->ReadData(buffer, 4, true), 4);
    // Swapping is on, so the first byte read ends up last: a 7 here means the read began at 7, off
    // any boundary.
    EXPECT_EQ(buffer[3], 7);
}

TEST_F(StreamEX, SwappedWritesConvertTheCallersBufferAndLeaveItConverted)
{
    auto stream = open(true);
    std::uint8_t variable[4] = {0xB0, 0xB1, 0xB2, 0xB3};
    EXPECT_EQ(stream->WriteData(variable, 4, true), 4);
    EXPECT_EQ(variable[0], 0xB3);
    // The first write left the buffer reversed, so the second reverses it back and stores B0 to
    // B3. The third is untyped and stores the buffer unchanged. A caller that reuses a variable
    // after a typed write must expect this.
    EXPECT_EQ(stream->WriteData(variable, 4, true), 4);
    EXPECT_EQ(stream->WriteData(variable, 4, false), 4);
    stream.reset();
    const Bytes file = readFileBytes(path);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 12),
              (Bytes{0xB3, 0xB2, 0xB1, 0xB0, 0xB0, 0xB1, 0xB2, 0xB3, 0xB0, 0xB1, 0xB2, 0xB3}));
}

TEST_F(StreamEX, SwappedReadsConvertByTheRequestedCount)
{
    auto stream = open(true);
    std::uint8_t buffer[14] = {};
    // A marker just past the 12 bytes requested, which must survive both the read and the
    // conversion.
    buffer[12] = 0xEE;
    EXPECT_EQ(stream->ReadData(buffer, 12, true), 12);
    EXPECT_EQ((Bytes(buffer, buffer + 14)), (Bytes{3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 0xEE, 0}));

    stream->SetPosition(0);
    EXPECT_EQ(stream->ReadData(buffer, 6, true), 6);
    EXPECT_EQ((Bytes(buffer, buffer + 6)), (Bytes{0, 1, 2, 3, 4, 5}));

    std::uint8_t value[4] = {1, 2, 3, 4};
    // At the end nothing is read, yet the conversion still goes by the requested 4 bytes and
    // reverses the caller's old values. Check the returned count before using the buffer.
    stream->Seek(0, TSeekOrigin::soEnd);
    EXPECT_EQ(stream->ReadData(value, 4, true), 0);
    EXPECT_EQ((Bytes(value, value + 4)), (Bytes{4, 3, 2, 1}));
}

TEST_F(StreamEX, ReadInt32IsLittleEndianAndWriteFixedStringWritesNPlusOneBytes)
{
    auto stream = open();
    std::int32_t value = 0;
    EXPECT_EQ(stream->ReadInt32(value), 4);
    EXPECT_EQ(value, 0x03020100);
    // Needs 16 bytes, because a length of 15 makes WriteFixedString take one more from the buffer.
    const std::uint8_t field[16] = {'A', 'B'};
    stream->SetPosition(0);
    EXPECT_EQ(stream->WriteFixedString(field, 15), 16);
    EXPECT_EQ(stream->Position(), 16);
    // A negative count steps back, from 16 to 14.
    stream->SkipBytes(-2);
    EXPECT_EQ(stream->Position(), 14);
    EXPECT_EQ(stream->WriteByte(0x77), 1);
}

// The zero byte is consumed but not returned. With padding, "AB" and its zero end at 3 and the
// position moves on to 4; "ABC" ends at 4 and stays. Without a zero the string ends with the file.
TEST(ReadZString, StopsAtZeroOrEndAndPadsToFourBytes)
{
    struct Case {
        Bytes file;
        bool pad;
        std::string expected;
        std::int64_t position;
    };
    const Case cases[] = {
        {{0x41, 0x42, 0x43, 0x00, 0x44, 0x45}, false, "ABC", 4},
        {{0x41, 0x42, 0x43, 0x00, 0x44, 0x45}, true, "ABC", 4},
        {{0x41, 0x42, 0x00, 0x44, 0x45}, false, "AB", 3},
        {{0x41, 0x42, 0x00, 0x44, 0x45}, true, "AB", 4},
        {{}, false, "", 0},
        {{0x41, 0x42}, false, "AB", 2},
    };
    TempFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        TFileStreamEX stream(folder.write("Z.BIN", c.file), platform::fmOpenReadWrite, false);
        // Old contents that must be replaced, even when the file is empty.
        std::string s = "old";
        stream.ReadZString(s, c.pad);
        EXPECT_EQ(s, c.expected);
        EXPECT_EQ(stream.Position(), c.position);
    }
}

// When the system cannot tell the size, the string still runs to its zero byte, not
// one byte and a stop at a size of -1.
TEST(ReadZString, ASizeTheSystemCannotTellEndsNothingEarly)
{
    // Fails only the size query; other calls keep the behaviour of SystemIo.
    struct NoSizeIo : platform::SystemIo {
        bool queryFile(platform::FileHandle, platform::FileInfo &, platform::SystemError &error) override
        {
            error = platform::SystemError::Of(platform::ErrorKind::DeviceError);
            return false;
        }
    };
    TempFolder folder;
    TFileStreamEX stream(folder.write("Z.BIN", {0x41, 0x42, 0x43, 0x00, 0x44}), platform::fmOpenReadWrite, false);
    NoSizeIo io;
    // Installed after the stream is open, so only the reads meet the failing query.
    platform::setSystemIo(&io);
    std::string s;
    stream.ReadZString(s, false);
    std::string last;
    // These bytes have no closing zero, so the string must stop where the data ends, at position
    // 5.
    stream.ReadZString(last, false);
    // The pointer refers to a local object, so it is taken back before that object goes out of
    // scope.
    platform::setSystemIo(nullptr);
    EXPECT_EQ(s, "ABC");
    EXPECT_EQ(last, "D");
    EXPECT_EQ(stream.Position(), 5);
}

TEST_F(StreamEX, TypedTransfersOnAnObjectThatIsNotTheExtendedStreamRaiseInvalidCast)
{
    // Typed transfers of this base class work only when the object is really a TFileStreamEX. The
    // cast fails before any transfer, so the position and the buffer stay as they were.
    TFileStreamEXoverride base(path, platform::fmOpenReadWrite, false);
    std::uint8_t buffer[4] = {9, 9, 9, 9};
    try {
        base.ReadData(buffer, 4, false);
        FAIL();
    } catch (const platform::EInvalidCast &error) {
        EXPECT_EQ(error.Message(), "Invalid class typecast");
    }
    EXPECT_THROW(base.WriteData(buffer, 4, false), platform::EInvalidCast);
    EXPECT_EQ(base.Position(), 0);
    EXPECT_EQ(buffer[0], 9);
}

TEST(StreamEXOpen, MissingFileFailsWithTheOpenError)
{
    TempFolder folder;
    EXPECT_THROW(TFileStreamEX(folder.path() + "NO.CHR", platform::fmOpenReadWrite, false), platform::EFOpenError);
    // Opening for reading and writing must not create the file.
    EXPECT_FALSE(fileExists(folder.path() + "NO.CHR"));
}
