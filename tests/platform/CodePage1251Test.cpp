#include "platform/CodePage1251.h"

#include "OtherProcess.h"

#include <gtest/gtest.h>

using namespace platform;

// The reference is the system's own code page: glibc's iconv, or Windows' own table.
TEST(CodePage1251, EveryByteDecodesAsTheSystemDoesAndRoundTrips)
{
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        const std::string byte(1, static_cast<char>(value));
        const std::u32string expected = systemDecodeCp1251(static_cast<unsigned char>(value));
        // The one byte the code page leaves unassigned keeps its value as a C1 control.
        EXPECT_EQ(DecodeCp1251(byte), expected.empty() ? std::u32string(1, static_cast<char32_t>(value)) : expected);
        EXPECT_EQ(EncodeCp1251(DecodeCp1251(byte)), byte);
    }
    EXPECT_EQ(DecodeCp1251("\x98"), U"\x98");
}

TEST(CodePage1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(EncodeCp1251(U"Ж€✓日"), "\xC6\x88??");
    EXPECT_EQ(Utf8ToCp1251("Борис"), "\xC1\xEE\xF0\xE8\xF1");
    EXPECT_EQ(Cp1251ToUtf8("\xC1\xEE\xF0\xE8\xF1"), "Борис");
}
