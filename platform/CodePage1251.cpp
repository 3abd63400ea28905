/*
 * Translates text between code page 1251 bytes, Unicode characters and UTF-8. Decoding works by
 * ranges and one 64-entry table; encoding looks characters up in a map built by decoding all 256
 * byte values, so the two directions cannot drift apart. The UTF-8 functions go through the
 * Unicode form.
 */
#include "platform/CodePage1251.h"

#include "platform/Utf8.h"

#include <array>
#include <unordered_map>

namespace platform {

namespace {

// Bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F, below 0x80 is ASCII.
constexpr std::array<char32_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
};

// Examples: 0x88 is UpperHalf[8], U+20AC; 0xE0 is 0x0410 + 0x20, U+0430. Callers cast to unsigned
// char first, since a plain char may be negative from 0x80 up.
char32_t decodeByte(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xC0)
        return UpperHalf[byte - 0x80];
    return 0x0410 + (byte - 0xC0);
}

const std::unordered_map<char32_t, char> &encodeTable()
{
    static const std::unordered_map<char32_t, char> table = [] {
        std::unordered_map<char32_t, char> map;
        // The counter is an int because an unsigned char could never reach 256. No two bytes
        // decode alike, so emplace drops none.
        for (int byte = 0; byte < 256; ++byte)
            map.emplace(decodeByte(static_cast<unsigned char>(byte)), static_cast<char>(byte));
        return map;
    }();
    return table;
}

} // namespace

std::u32string DecodeCp1251(const std::string &bytes)
{
    std::u32string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += decodeByte(static_cast<unsigned char>(byte));
    return text;
}

std::string EncodeCp1251(const std::u32string &text)
{
    const auto &table = encodeTable();
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text) {
        // U+0416 gives 0xC6. A '?' in the result may also be a real one; LackedByCp1251 tells
        // which characters were lost.
        const auto found = table.find(c);
        bytes += found == table.end() ? '?' : found->second;
    }
    return bytes;
}

std::u32string LackedByCp1251(const std::u32string &text)
{
    const auto &table = encodeTable();
    std::u32string lacked;
    for (const char32_t c : text)
        if (!table.contains(c) && lacked.find(c) == std::u32string::npos)
            lacked += c;
    return lacked;
}

std::string Cp1251ToUtf8(const std::string &bytes)
{
    // The result can be longer than the input: 0x88 becomes the three bytes of U+20AC.
    std::string utf8;
    for (const char32_t c : DecodeCp1251(bytes))
        AppendUtf8(utf8, c);
    return utf8;
}

std::string Utf8ToCp1251(const std::string &utf8)
{
    // A malformed sequence counts as U+FFFD for its first byte, which becomes '?'.
    return EncodeCp1251(DecodeUtf8(utf8, [](unsigned char) { return U'\uFFFD'; }));
}

} // namespace platform
