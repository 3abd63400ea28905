#pragma once
// The layout of a character record and of a saved game: every offset and size that
// reading and writing use, in one place.
#include <algorithm>
#include <array>
#include <cstdint>

namespace gamedata {

constexpr int RecordSize = 1754;
constexpr int SlotCount = 7;
// A saved game stores the offset of its first record, signed 32-bit, at byte 16.
constexpr int FirstRecordOffsetPosition = 16;

using CharacterRecord = std::array<std::uint8_t, RecordSize>;
using SlotArray = std::array<CharacterRecord, SlotCount>;

struct Field {
    int Offset;
    int Size;
};

constexpr Field ListName{0, 16};
constexpr Field HeroName{16, 16};
constexpr Field Attributes{52, 42}; // 14 entries of 3 bytes: first value, second value, one more
constexpr Field LP1{94, 2};
constexpr Field LP2{96, 2};
constexpr Field AP1{98, 2};
constexpr Field AP2{100, 2};
constexpr Field Portrait{730, 1024}; // 32 rows of 32 palette indices, top row first

constexpr int AttributeCount = 14;
// The attributes' codes, in the order of their entries.
constexpr const char *AttributeCodes[AttributeCount] = {"CR", "WD", "CH", "DX", "AG", "IN", "ST",
                                                        "SN", "AC", "CL", "AV", "NE", "CU", "VI"};
constexpr int PortraitSide = 32;

// The two one-byte values of attribute k.
constexpr Field AttributeFirst(int k)
{
    return {Attributes.Offset + 3 * k, 1};
}
constexpr Field AttributeSecond(int k)
{
    return {Attributes.Offset + 3 * k + 1, 1};
}

// The unsigned little-endian number in `field` (one or two bytes).
inline std::uint32_t GetValue(const CharacterRecord &record, Field field)
{
    std::uint32_t value = 0;
    for (int k = 0; k < field.Size; ++k)
        value |= std::uint32_t{record[static_cast<std::size_t>(field.Offset + k)]} << (8 * k);
    return value;
}

// Stores the low bits of `value` that fit `field`, little-endian.
inline void SetValue(CharacterRecord &record, Field field, std::uint32_t value)
{
    for (int k = 0; k < field.Size; ++k)
        record[static_cast<std::size_t>(field.Offset + k)] = static_cast<std::uint8_t>(value >> (8 * k));
}

// The number `field` holds once SetValue stored `value` in it.
constexpr std::uint32_t FittedValue(Field field, std::uint32_t value)
{
    return field.Size >= 4 ? value : value & ((std::uint32_t{1} << (8 * field.Size)) - 1);
}

// The name field holds 16 bytes; a name of exactly 16 bytes has no closing zero.
constexpr int NameFieldSize = 16;
using NameField = std::array<std::uint8_t, NameFieldSize>;

// The 16 bytes of a text field of the record (ListName or HeroName).
inline NameField GetNameField(const CharacterRecord &record, Field field)
{
    NameField bytes{};
    std::copy_n(record.begin() + field.Offset, NameFieldSize, bytes.begin());
    return bytes;
}
inline NameField GetHeroName(const CharacterRecord &record)
{
    return GetNameField(record, HeroName);
}
inline NameField GetListName(const CharacterRecord &record)
{
    return GetNameField(record, ListName);
}
inline void SetHeroName(CharacterRecord &record, const NameField &name)
{
    std::copy(name.begin(), name.end(), record.begin() + HeroName.Offset);
}

} // namespace gamedata
