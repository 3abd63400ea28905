#include "gamedata/Translit.h"
#include "platform/CodePage1251.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace gamedata;
using platform::Utf8ToCp1251;

namespace {

struct Tables {
    TranslitTableType forward = LoadTranslitTable("translit");
    TranslitTableType reverse = LoadTranslitTable("translit_revers");

    std::string toGame(const std::string &utf8) const
    {
        std::string text = Utf8ToCp1251(utf8);
        ApplyTranslit(forward, text, false);
        return text;
    }
    std::string toWindows(std::string game) const
    {
        ApplyTranslit(reverse, game, true);
        return game;
    }
};

const Tables &tables()
{
    static const Tables loaded;
    return loaded;
}

} // namespace

TEST(Translit, ResourcesHoldTheTablesByteForByte)
{
    const std::string forward = LoadTextResource("TRANSLIT");
    const std::string reverse = LoadTextResource("Translit_Revers");
    EXPECT_EQ(forward.size(), 498u);
    EXPECT_EQ(reverse.size(), 199u);
    EXPECT_EQ(forward.substr(0, 13), "\\\xF0:=\\CODE_P\r\n");
    EXPECT_EQ(forward.substr(forward.size() - 12), "\\CODE_Y:=\xF3\r\n");
    EXPECT_EQ(reverse.substr(0, 6), "\xA8:=\x99\r\n");
    EXPECT_THROW(LoadTextResource("AVATAR"), platform::EResNotFound);
}

TEST(Translit, TablesLoadAsOrderedPairs)
{
    const TranslitTableType &forward = tables().forward;
    const TranslitTableType &reverse = tables().reverse;
    ASSERT_EQ(forward.size(), 74u);
    ASSERT_EQ(reverse.size(), 33u);
    EXPECT_EQ(forward[0].FromText, "\\\xF0");
    EXPECT_EQ(forward[0].ToText, "\\CODE_P");
    EXPECT_EQ(forward[50].FromText, "\xDB"); // Ы
    EXPECT_EQ(forward[50].ToText, "\xD0'");
    EXPECT_EQ(forward[73].ToText, "\xF3");
    EXPECT_EQ(reverse[10].ToText, "\xD0'");
    EXPECT_EQ(reverse[32].FromText, "\xD9");
}

TEST(Translit, ConvertsWindowsTextToGameTextAndBack)
{
    struct Case {
        const char *typed;
        std::string game;
        const char *shown;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Борис", "\xCE\x4F\x50\xC8\x43", "БОРИС"},
        {"борис", "\xCE\x4F\x50\xC8\x43", "БОРИС"},
        {"Ы", "\xD0'", "Ы"},
        {"Р'", "P'", "Р'"},
        {"\\р\\с\\т\\у", "\xF0\xF1\xF2\xF3", "рсту"},
        {"рсту", "PCT\xD3", "РСТУ"},
        {"Ёё Z-9", "\x99\x99 Z-9", "ЁЁ Z-9"},
        {"Ъ ЭЮЯ Жж", "\xCD \x8E\x9A\xCC \xD5\xD5", "Ъ ЭЮЯ ЖЖ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(tables().toGame(c.typed), c.game);
        EXPECT_EQ(tables().toWindows(c.game), Utf8ToCp1251(c.shown));
    }
}

TEST(Translit, ShowsGameBytesWithCyrillicLookAlikes)
{
    EXPECT_EQ(tables().toWindows("\x4B\x44\x4F\x4E"), "\xCA\x44\xCE\x4E"); // К D О N
    // A Latin P followed by an apostrophe that the game stores as such is shown as Р'.
    EXPECT_EQ(tables().toWindows("\x50\x27"), Utf8ToCp1251("Р'"));
    // The escape bytes come back without the backslash and change on the next store.
    std::string shown = tables().toWindows("\xF0");
    EXPECT_EQ(shown, "\xF0");
    ApplyTranslit(tables().forward, shown, false);
    EXPECT_EQ(shown, "P");
}

TEST(Translit, OnlyThePartBeforeTheFirstZeroByteIsConverted)
{
    std::string field("\xCE\x4F\0\x4F\x4B\0\0", 7);
    ApplyTranslit(tables().reverse, field, true);
    EXPECT_EQ(field, std::string("\xC1\xCE\0\x4F\x4B\0\0", 7));
}

TEST(Translit, EmptyPatternsChangeNothingAndOrderMatters)
{
    const TranslitTableType table = {{"", "X"}, {"a", "b"}, {"b", "c"}, {"cc", "d"}};
    std::string text = "aab";
    ApplyTranslit(table, text, false);
    EXPECT_EQ(text, "dc");
    std::string reversed = "ddb";
    ApplyTranslit(table, reversed, true);
    EXPECT_EQ(reversed, "cccca");
}
