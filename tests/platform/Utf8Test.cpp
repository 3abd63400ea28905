/*
 * Runs a table of byte strings through DecodeUtf8, with marked as the callback that turns each
 * invalid byte into a recognisable value.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

using platform::DecodeUtf8;

namespace {
// Byte 0x80 becomes 0xDC80, a low surrogate. Valid UTF-8 never yields one, so a mark can't be
// mistaken for a decoded character.
char32_t marked(unsigned char byte)
{
    return 0xDC00 + byte;
}
} // namespace

// Overlong forms, encoded surrogates and anything beyond U+10FFFF are no characters:
// each of their bytes decodes as invalid, so "C0 AF" never becomes "/".
TEST(Utf8, OnlyShortestFormsOfScalarValuesDecode)
{
    struct Case {
        const char *bytes;
        std::u32string expected;
    };
    // The second row holds the lowest and highest values of the two-, three- and four-byte forms.
    // Later rows step just outside: E0 9F BF would be U+07FF in three bytes, F4 90 80 80 would be
    // U+110000. E2 9C is cut short.
    const Case cases[] = {
        {"/\xC3\xA9\xD0\x96\xE2\x9C\x93\xF0\x9F\x98\x80", U"/éЖ✓😀"},
        {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         U"\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
        {"\xC0\xAF", {marked(0xC0), marked(0xAF)}},
        {"\xC1\xBF", {marked(0xC1), marked(0xBF)}},
        {"\xE0\x80\xAF", {marked(0xE0), marked(0x80), marked(0xAF)}},
        {"\xE0\x9F\xBF", {marked(0xE0), marked(0x9F), marked(0xBF)}},
        {"\xF0\x80\x80\xAF", {marked(0xF0), marked(0x80), marked(0x80), marked(0xAF)}},
        {"\xF0\x8F\xBF\xBF", {marked(0xF0), marked(0x8F), marked(0xBF), marked(0xBF)}},
        {"\xED\xA0\x80", {marked(0xED), marked(0xA0), marked(0x80)}},
        {"\xED\xBF\xBF", {marked(0xED), marked(0xBF), marked(0xBF)}},
        {"\xF4\x90\x80\x80", {marked(0xF4), marked(0x90), marked(0x80), marked(0x80)}},
        {"\xF5\x80\x80\x80", {marked(0xF5), marked(0x80), marked(0x80), marked(0x80)}},
        {"\xF7\xBF\xBF\xBF", {marked(0xF7), marked(0xBF), marked(0xBF), marked(0xBF)}},
        {"\xE2\x9C", {marked(0xE2), marked(0x9C)}},
        {"A\x80" "B", {U'A', marked(0x80), U'B'}},
    };
    for (const Case &c : cases) {
        // PrintToString escapes the bytes, so a failing row stays readable.
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(DecodeUtf8(c.bytes, marked), c.expected);
    }
}
