#pragma once
// The file stream through which game files are read and written in place.
//
// Typed transfers (Typed true) can first move to the next 4-byte boundary
// (AlignValues) and convert the value's byte order (SwapBytes); untyped transfers
// are plain byte copies at the position. Like every stream transfer they never
// raise: they return the bytes moved and leave the judgement to the caller.
#include "platform/FileStream.h"

#include <cstdint>
#include <string>

// Converts the first Count bytes of Buffer between little- and big-endian order in
// place: 2, 4 and 8 bytes are reversed whole; a larger multiple of 4 has each 4-byte
// word reversed; any other count changes nothing.
void ConvertByteOrder(void *Buffer, std::int32_t Count);

class TFileStreamEXoverride : public platform::TFileStream {
public:
    // The third argument is taken for the descendant's sake and not used here.
    TFileStreamEXoverride(const std::string &FileName, std::uint16_t Mode, bool Swap);

    // Both take the flags from the object as a TFileStreamEX; on any other object
    // they raise EInvalidCast before anything is moved or converted.
    std::int32_t ReadData(void *Buffer, std::int32_t Count, bool Typed);
    std::int32_t WriteData(void *Buffer, std::int32_t Count, bool Typed);
};

class TFileStreamEX : public TFileStreamEXoverride {
public:
    TFileStreamEX(const std::string &FileName, std::uint16_t Mode, bool Swap);

    // Reads bytes up to a zero byte (consumed, not kept) or the end of the file.
    // With Pad, skips on until string and zero take a multiple of 4 bytes.
    void ReadZString(std::string &S, bool Pad);
    std::int32_t ReadInt32(std::int32_t &Value);
    std::int32_t WriteByte(std::uint8_t Value);
    // Writes the N + 1 bytes of Field unchanged.
    std::int32_t WriteFixedString(const void *Field, std::int32_t N);
    void SkipBytes(std::int32_t N);

    bool AlignValues = false;
    const bool SwapBytes;

    // Nothing in the programs aligns; tests switch it on here.
    void SetAlignValues(bool Value) { AlignValues = Value; }

private:
    friend class TFileStreamEXoverride;
    void AlignForRead(std::int32_t Count);
    void AlignForWrite(std::int32_t Count);
};
