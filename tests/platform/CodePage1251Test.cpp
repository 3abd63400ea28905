#include "platform/CodePage1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

using namespace platform;

namespace {
// What glibc's iconv makes of one code page 1251 byte, as UTF-32; empty when it refuses.
std::u32string iconvDecode(unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-32LE", "CP1251");
    char in[1] = {static_cast<char>(byte)};
    char32_t out[2] = {};
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    return result == static_cast<std::size_t>(-1) ? std::u32string() : std::u32string(1, out[0]);
}
} // namespace

TEST(CodePage1251, EveryByteDecodesAsGlibcDoesAndRoundTrips)
{
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        const std::string byte(1, static_cast<char>(value));
        const std::u32string expected = iconvDecode(static_cast<unsigned char>(value));
        // The one byte the code page leaves unassigned keeps its value as a C1 control.
        EXPECT_EQ(DecodeCp1251(byte), expected.empty() ? std::u32string(1, static_cast<char32_t>(value)) : expected);
        EXPECT_EQ(EncodeCp1251(DecodeCp1251(byte)), byte);
    }
    EXPECT_TRUE(iconvDecode(0x98).empty());
}

TEST(CodePage1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(EncodeCp1251(U"Ж€✓日"), "\xC6\x88??");
    EXPECT_EQ(Utf8ToCp1251("Борис"), "\xC1\xEE\xF0\xE8\xF1");
    EXPECT_EQ(Cp1251ToUtf8("\xC1\xEE\xF0\xE8\xF1"), "Борис");
}
