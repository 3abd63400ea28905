#include "gamedata/NameCodec.h"
#include "gamedata/GameFileName.h"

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

// Letters the game cannot store are refused by name before anything is converted, never
// stored as '?'; a '?' typed is a letter like any other.
TEST(NameCodec, RefusesLettersTheGameCannotStoreNamingEachOnce)
{
    struct Case {
        std::string name;
        const char *message;
    };
    const Case cases[] = {
        {"Éric 日本", "The name holds letters the game cannot store: É, 日, 本."},
        {"ÉÉrÉ", "The name holds letters the game cannot store: É."},
        {"A\xFF", "The name holds letters the game cannot store: \uFFFD."}, // a byte that starts no UTF-8
    };
    for (const Case &c : cases) {
        try {
            codec().ToField(c.name);
            ADD_FAILURE() << c.name;
        } catch (const ENameUnstorable &error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    EXPECT_EQ(codec().ToText(codec().ToField("Why?")), "Why?");
}

// An exported character's suggested name is one the DOS game lists: 8.3, upper case, the
// name's game letters where a DOS name may hold them.
TEST(NameCodec, ACharacterFileNameTheGameCanListIsMadeOfTheNamesGameLetters)
{
    struct Case {
        const char *name;
        const char *file;
    };
    const Case cases[] = {
        {"Conan", "CONAN.CHR"}, {"Sir Lancelot", "SIR_LANC.CHR"},
        {"a.b/c", "A_B_C.CHR"}, {"ВСЕВОЛОД ЯРОСЛАВ", nullptr},
        {"", "HERO.CHR"},       {"***", "HERO.CHR"},
    };
    for (const Case &c : cases) {
        const NameField field = codec().ToField(c.name);
        const std::string file = DosCharacterFileName(std::string(field.begin(), field.end()));
        SCOPED_TRACE(c.name);
        if (c.file) {
            EXPECT_EQ(file, c.file);
        }
        ASSERT_LE(file.size(), 12u);
        EXPECT_EQ(file.substr(file.size() - 4), ".CHR");
        for (const char ch : file.substr(0, file.size() - 4))
            EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        std::string("!#$%&'()-@^_`{}~").find(ch) != std::string::npos)
                << ch;
    }
}
