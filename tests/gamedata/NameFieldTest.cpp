/*
 * Checks that a CP1251 name becomes a 16-byte field through the forward transliteration table, and
 * that a name too long after conversion throws an error quoting it and its converted size.
 */
#include "gamedata/NameField.h"
#include "platform/CodePage1251.h"

#include <gtest/gtest.h>

using namespace gamedata;
using platform::Utf8ToCp1251;

namespace {
const TranslitTableType &forward()
{
    // A function-local static, so the table is loaded on the first call and shared by both tests.
    static const TranslitTableType table = LoadTranslitTable("translit");
    return table;
}
} // namespace

TEST(NameField, ConvertsAndZeroPadsANameThatFits)
{
    const NameField field = MakeGameNameField(Utf8ToCp1251("Борис"), forward());
    // The eleven unlisted bytes are zero, so the comparison covers the padding too.
    const NameField expected = {0xCE, 0x4F, 0x50, 0xC8, 0x43};
    EXPECT_EQ(field, expected);

    // Ы becomes two bytes, so 2 + 14 letters fill all 16, leaving no terminating zero.
    const NameField full = MakeGameNameField(Utf8ToCp1251("ЫABCDEFGHIJKLMN"), forward());
    EXPECT_EQ(full[0], 0xD0);
    EXPECT_EQ(full[1], '\'');
    EXPECT_EQ(full[15], 'N');
}

TEST(NameField, RefusesANameLongerThanTheFieldNamingItAndItsSize)
{
    struct Case {
        const char *name;
        const char *message;
    };
    const Case cases[] = {
        {"ЫЫЫЫЫЫЫЫЫ", "The name \"ЫЫЫЫЫЫЫЫЫ\" takes 18 bytes in the game's encoding; at most 16 fit."},
        {"ЫЫABCDEFGHIJKLM", "The name \"ЫЫABCDEFGHIJKLM\" takes 17 bytes in the game's encoding; at most 16 fit."},
    };
    for (const Case &c : cases) {
        try {
            MakeGameNameField(Utf8ToCp1251(c.name), forward());
            // Reached only when nothing was thrown.
            ADD_FAILURE() << c.name;
        } catch (const ENameTooLong &error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    // A pasted zero character is shown, not taken for the end of the message.
    try {
        // The explicit length 3 keeps the zero byte; 3 + 15 letters make 18.
        MakeGameNameField(std::string("AB\0", 3) + "CDEFGHIJKLMNOPQ", forward());
        ADD_FAILURE() << "zero byte";
    } catch (const ENameTooLong &error) {
        EXPECT_EQ(error.Message(),
                  "The name \"AB\\0CDEFGHIJKLMNOPQ\" takes 18 bytes in the game's encoding; at most 16 fit.");
    }
}
