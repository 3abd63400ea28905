#include "gamedata/NameCodec.h"

#include <gtest/gtest.h>

using namespace gamedata;

namespace {
const NameCodec &codec()
{
    static const NameCodec names = NameCodec::LoadFromResources();
    return names;
}
} // namespace

TEST(NameCodec, TypedTextBecomesAZeroPaddedFieldInTheGamesEncoding)
{
    const NameField expected = {0xCE, 0x4F, 0x50, 0xC8, 0x43};
    EXPECT_EQ(codec().ToField("Борис"), expected);

    const NameField full = codec().ToField("ЫABCDEFGHIJKLMN");
    EXPECT_EQ(full[0], 0xD0);
    EXPECT_EQ(full[1], '\'');
    EXPECT_EQ(full[15], 'N');
    EXPECT_EQ(codec().ToField("Ω")[0], '?'); // not in code page 1251
}

TEST(NameCodec, AFieldOrStoredNameIsShownUpToItsFirstZero)
{
    const NameField field = {0xCE, 0x4F, 0x50, 0xC8, 0x43, 0, 'X'};
    EXPECT_EQ(codec().ToText(field), "БОРИС");
    EXPECT_EQ(codec().ToText(std::string("\xD0'AB", 4)), "ЫАВ");
    EXPECT_EQ(codec().ToText(std::string("\xCE\x4F\0Z", 4)), "БО");
}

TEST(NameCodec, RefusesANameLongerThanTheFieldNamingItAsTypedAndItsSize)
{
    struct Case {
        std::string name;
        const char *message;
    };
    const Case cases[] = {
        {"ЫЫЫЫЫЫЫЫЫ", "The name \"ЫЫЫЫЫЫЫЫЫ\" takes 18 bytes in the game's encoding; at most 16 fit."},
        {"ЫЫABCDEFGHIJKLM", "The name \"ЫЫABCDEFGHIJKLM\" takes 17 bytes in the game's encoding; at most 16 fit."},
        // A pasted zero character is shown, not taken for the end of the message.
        {std::string("AB\0", 3) + "CDEFGHIJKLMNOPQ",
         "The name \"AB\\0CDEFGHIJKLMNOPQ\" takes 18 bytes in the game's encoding; at most 16 fit."},
    };
    for (const Case &c : cases) {
        try {
            codec().ToField(c.name);
            ADD_FAILURE() << c.name;
        } catch (const ENameTooLong &error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}
