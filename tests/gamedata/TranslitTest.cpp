/*
 * Checks the two conversion tables against rows written out here, and the replacement that applies
 * them through short texts. Tables loads both and gives each direction a method: toGame takes
 * UTF-8 through code page 1251 to the game's bytes, toWindows goes from the game's bytes to code
 * page 1251. Results are therefore compared as single-byte text, and UTF-8 literals pass through
 * Utf8ToCp1251 first.
 */
#include "gamedata/Translit.h"
#include "platform/CodePage1251.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
        // With true a row is read from right to left: its ToText is looked for and its FromText
        // put in. The row {"\xCA", "K"} so turns a K into \xCA.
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

namespace {

// The two conversion tables row by row, in code page 1251 and the game's bytes: Windows
// text to game text, then game text back to Windows text.
using Rows = std::vector<std::pair<std::string, std::string>>;
// Each row runs over the result of the rows before it, so order carries meaning. \xCE becomes O
// before \xC1 becomes \xCE; the other way round both letters would end as O. A typed \xF0 behind a
// backslash is parked as \CODE_P, out of reach of the later row that makes \xF0 a P, and the last
// four rows turn the parked names into the bare bytes.
const Rows Forward = {
    {"\\\xF0", "\\CODE_P"}, {"\\\xF1", "\\CODE_C"}, {"\\\xF2", "\\CODE_T"}, {"\\\xF3", "\\CODE_Y"}, {"\xC8", "\xC8"},
    {"\xC9", "\xC9"},       {"\xCA", "K"},          {"\xCB", "\xCB"},       {"\xCC", "M"},          {"\xCD", "H"},
    {"\xCE", "O"},          {"\xCF", "\xCF"},       {"\xD0", "P"},          {"\xD1", "C"},          {"\xD2", "T"},
    {"\xD3", "\xD3"},       {"\xD4", "\xD4"},       {"\xD5", "X"},          {"\xD6", "\xD6"},       {"\xD7", "\xD7"},
    {"\xD8", "\xD8"},       {"\xD9", "\xD9"},       {"\xE8", "\xC8"},       {"\xE9", "\xC9"},       {"\xEA", "K"},
    {"\xEB", "\xCB"},       {"\xEC", "M"},          {"\xED", "H"},          {"\xEE", "O"},          {"\xEF", "\xCF"},
    {"\xF0", "P"},          {"\xF1", "C"},          {"\xF2", "T"},          {"\xF3", "\xD3"},       {"\xF4", "\xD4"},
    {"\xF5", "X"},          {"\xF6", "\xD6"},       {"\xF7", "\xD7"},       {"\xF8", "\xD8"},       {"\xF9", "\xD9"},
    {"\xA8", "\x99"},       {"\xC0", "A"},          {"\xC1", "\xCE"},       {"\xC2", "B"},          {"\xC3", "\xCA"},
    {"\xC4", "\xD2"},       {"\xC5", "E"},          {"\xC6", "\xD5"},       {"\xC7", "\xD1"},       {"\xDA", "\xCD"},
    {"\xDB", "\xD0'"},      {"\xDC", "\xD0"},       {"\xDD", "\x8E"},       {"\xDE", "\x9A"},       {"\xDF", "\xCC"},
    {"\xE0", "A"},          {"\xE1", "\xCE"},       {"\xE2", "B"},          {"\xE3", "\xCA"},       {"\xE4", "\xD2"},
    {"\xE5", "E"},          {"\xE6", "\xD5"},       {"\xE7", "\xD1"},       {"\xFA", "\xCD"},       {"\xFB", "\xD0'"},
    {"\xFC", "\xD0"},       {"\xFD", "\x8E"},       {"\xFE", "\x9A"},       {"\xFF", "\xCC"},       {"\xB8", "\x99"},
    {"\\CODE_P", "\xF0"},   {"\\CODE_C", "\xF1"},   {"\\CODE_T", "\xF2"},   {"\\CODE_Y", "\xF3"},
};
// Applied from right to left but still from the top down. \xCE must become \xC1 before O becomes
// \xCE, or every O would end as \xC1. The pair \xD0' stands before the lone \xD0, which would
// otherwise use up its first byte.
const Rows Reverse = {
    {"\xA8", "\x99"}, {"\xC0", "A"},    {"\xC1", "\xCE"}, {"\xC2", "B"},    {"\xC3", "\xCA"},  {"\xC4", "\xD2"},
    {"\xC5", "E"},    {"\xC6", "\xD5"}, {"\xC7", "\xD1"}, {"\xDA", "\xCD"}, {"\xDB", "\xD0'"}, {"\xDC", "\xD0"},
    {"\xDD", "\x8E"}, {"\xDE", "\x9A"}, {"\xDF", "\xCC"}, {"\xC8", "\xC8"}, {"\xC9", "\xC9"},  {"\xCA", "K"},
    {"\xCB", "\xCB"}, {"\xCC", "M"},    {"\xCD", "H"},    {"\xCE", "O"},    {"\xCF", "\xCF"},  {"\xD0", "P"},
    {"\xD1", "C"},    {"\xD2", "T"},    {"\xD3", "\xD3"}, {"\xD4", "\xD4"}, {"\xD5", "X"},     {"\xD6", "\xD6"},
    {"\xD7", "\xD7"}, {"\xD8", "\xD8"}, {"\xD9", "\xD9"},
};

Rows rowsOf(const TranslitTableType &table)
{
    // Plain pairs in a vector compare element by element, so a row in the wrong place fails as a
    // wrong row does.
    Rows rows;
    for (const auto &pair : table)
        rows.emplace_back(pair.FromText, pair.ToText);
    return rows;
}

// The text resource of a table: each row as FROM:=TO with CR LF.
std::string resourceOf(const Rows &rows)
{
    std::string text;
    for (const auto &[from, to] : rows)
        text += from + ":=" + to + "\r\n";
    return text;
}

} // namespace

// The tables the programs carry, whole: the resources byte for byte, and the rows as loaded
// in their order (a row out of place converts differently).
TEST(Translit, TheTablesAreCarriedWholeAndLoadAsOrderedPairs)
{
    EXPECT_EQ(LoadTextResource("TRANSLIT"), resourceOf(Forward));
    EXPECT_EQ(LoadTextResource("Translit_Revers"), resourceOf(Reverse));
    EXPECT_EQ(rowsOf(tables().forward), Forward);
    EXPECT_EQ(rowsOf(tables().reverse), Reverse);
    EXPECT_THROW(LoadTextResource("AVATAR"), platform::EResNotFound);
}

TEST(Translit, ConvertsWindowsTextToGameTextAndBack)
{
    struct Case {
        const char *typed;
        std::string game;
        const char *shown;
    };
    // Both cases of a letter share one game byte, so what is shown comes back in capitals: "борис"
    // returns as "БОРИС". The escaped letters are the exception, as the reverse table has no row
    // for \xF0 to \xF3 and leaves them as they are.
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
    // The length is given because a string built from the literal alone would end at its first
    // zero byte. Before that byte \xCE\x4F becomes \xC1\xCE; the \x4F\x4B behind it must stay,
    // though both have rows.
    std::string field("\xCE\x4F\0\x4F\x4B\0\0", 7);
    ApplyTranslit(tables().reverse, field, true);
    EXPECT_EQ(field, std::string("\xC1\xCE\0\x4F\x4B\0\0", 7));
}

TEST(Translit, EmptyPatternsChangeNothingAndOrderMatters)
{
    // Forward, "aab" goes to "bbb", "ccc" and then "dc", as "cc" is matched from the left without
    // overlap. In reverse the rows keep their order: "ddb" becomes "dda" by the second row, the
    // third finds no c, and the last makes it "cccca". Running them from the bottom up would give
    // "aaaaa".
    const TranslitTableType table = {{"", "X"}, {"a", "b"}, {"b", "c"}, {"cc", "d"}};
    std::string text = "aab";
    ApplyTranslit(table, text, false);
    EXPECT_EQ(text, "dc");
    std::string reversed = "ddb";
    ApplyTranslit(table, reversed, true);
    EXPECT_EQ(reversed, "cccca");
}
