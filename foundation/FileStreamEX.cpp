#include "foundation/FileStreamEX.h"

#include "platform/Errors.h"

#include <algorithm>

void ConvertByteOrder(void *Buffer, std::int32_t Count)
{
    auto *bytes = static_cast<std::uint8_t *>(Buffer);
    if (Count == 2 || Count == 4 || Count == 8) {
        std::reverse(bytes, bytes + Count);
    } else if (Count > 8 && Count % 4 == 0) {
        for (std::int32_t word = 0; word < Count; word += 4)
            std::reverse(bytes + word, bytes + word + 4);
    }
}

TFileStreamEXoverride::TFileStreamEXoverride(const std::string &FileName, std::uint16_t Mode, bool)
    : TFileStream(FileName, Mode)
{
}

namespace {
TFileStreamEX &asFileStreamEX(TFileStreamEXoverride *stream)
{
    auto *ex = dynamic_cast<TFileStreamEX *>(stream);
    if (ex == nullptr)
        throw platform::EInvalidCast();
    return *ex;
}
} // namespace

std::int32_t TFileStreamEXoverride::ReadData(void *Buffer, std::int32_t Count, bool Typed)
{
    TFileStreamEX &self = asFileStreamEX(this);
    if (self.AlignValues && Typed)
        self.AlignForRead(Count);
    const std::int32_t done = Read(Buffer, Count);
    if (self.SwapBytes && Typed)
        ConvertByteOrder(Buffer, Count);
    return done;
}

std::int32_t TFileStreamEXoverride::WriteData(void *Buffer, std::int32_t Count, bool Typed)
{
    TFileStreamEX &self = asFileStreamEX(this);
    if (self.AlignValues && Typed)
        self.AlignForWrite(Count);
    if (self.SwapBytes && Typed)
        ConvertByteOrder(Buffer, Count);
    return Write(Buffer, Count);
}

TFileStreamEX::TFileStreamEX(const std::string &FileName, std::uint16_t Mode, bool Swap)
    : TFileStreamEXoverride(FileName, Mode, Swap), SwapBytes(Swap)
{
}

namespace {
// Bytes to move before a typed value of `count` bytes at `position`: none when it
// starts on a 4-byte boundary or fits before the next one.
std::int64_t alignmentGap(std::int64_t position, std::int32_t count)
{
    const std::int64_t r = position % 4;
    if (r == 0)
        return 0;
    const std::int64_t room = 4 - r;
    return count > room ? room : 0;
}
} // namespace

void TFileStreamEX::AlignForRead(std::int32_t Count)
{
    for (std::int64_t gap = alignmentGap(Position(), Count); gap > 0; --gap)
        SkipBytes(1);
}

void TFileStreamEX::AlignForWrite(std::int32_t Count)
{
    // A zero byte the system refuses ends the padding rather than trying forever.
    for (std::int64_t gap = alignmentGap(Position(), Count); gap > 0; --gap)
        if (WriteByte(0) != 1)
            return;
}

void TFileStreamEX::ReadZString(std::string &S, bool Pad)
{
    S.clear();
    // A size the system cannot tell (-1) is no end: the string then ends at its zero
    // byte or where a read brings nothing.
    const std::int64_t size = Size();
    char byte = 0;
    while (ReadData(&byte, 1, false) == 1 && byte != '\0') {
        S += byte;
        if (size >= 0 && Position() >= size)
            break;
    }
    if (Pad)
        for (std::size_t k = S.size() + 1; k % 4 != 0; ++k)
            Seek(1, platform::TSeekOrigin::soCurrent);
}

std::int32_t TFileStreamEX::ReadInt32(std::int32_t &Value)
{
    return ReadData(&Value, sizeof Value, true);
}

std::int32_t TFileStreamEX::WriteByte(std::uint8_t Value)
{
    return WriteData(&Value, 1, true);
}

std::int32_t TFileStreamEX::WriteFixedString(const void *Field, std::int32_t N)
{
    // Untyped, so the field is neither moved nor converted and may be written as given.
    return WriteData(const_cast<void *>(Field), N + 1, false);
}

void TFileStreamEX::SkipBytes(std::int32_t N)
{
    Seek(Position() + N, platform::TSeekOrigin::soBeginning);
}
