/*
 * Checks how a string list splits and joins text, reports bad indexes, sorts and finds lines, and
 * moves attached objects. linesOf copies a list out through Count and operator[], so a whole
 * content compares as one vector.
 */
#include "platform/StringList.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
std::vector<std::string> linesOf(const TStringList &list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list[i]);
    return lines;
}
} // namespace

TEST(StringList, SetTextSplitsAtEveryKindOfLineBreak)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // CR LF counts as one break but LF CR as two, so "a\n\rb" has an empty middle line. A break at
    // the end adds no further line, and a zero byte ends the text: nine bytes go in, yet only "a"
    // and "b" come out.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {"\r\n", {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TStringList list;
        // SetText must replace this line, not append to it.
        list.Add("old");
        list.SetText(c.text);
        EXPECT_EQ(linesOf(list), c.lines);
    }
}

TEST(StringList, GetTextEndsEveryLineWithCrLf)
{
    TStringList list;
    list.SetText("a\nb\rc");
    EXPECT_EQ(list.GetText(), "a\r\nb\r\nc\r\n");
}

TEST(StringList, IndexErrorsNameTheIndex)
{
    TStringList list;
    list.Add("a");
    try {
        // Index 0 is valid, so the message must name 3.
        list.Exchange(0, 3);
        FAIL();
    } catch (const EStringListError &error) {
        EXPECT_EQ(error.Message(), "List index out of bounds (3)");
    }
    EXPECT_THROW(list.Get(-1), EStringListError);
}

TEST(StringList, SortedListFindsPlacesIgnoringCaseByDefault)
{
    TStringList list;
    for (const char *s : {"b", "C", "a"})
        list.Add(s);
    list.SetSorted(true);
    EXPECT_EQ(linesOf(list), (std::vector<std::string>{"a", "b", "C"}));
    int index = -1;
    EXPECT_TRUE(list.Find("c", index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list.Add("B"), 1); // ignored duplicate: the index of the line found
    EXPECT_EQ(list.Count(), 3);
    // The same kind of duplicate now throws instead of returning an index.
    list.Duplicates = TDuplicates::dupError;
    EXPECT_THROW(list.Add("A"), EStringListError);
    list.CaseSensitive = true;
    EXPECT_NE(list.CompareStrings("a", "A"), 0);
}

TEST(StringList, ExchangeSwapsObjectsToo)
{
    TStringList list;
    int one = 1;
    int two = 2;
    list.AddObject("x", &one);
    list.AddObject("y", &two);
    list.Exchange(0, 1);
    EXPECT_EQ(list[0], "y");
    EXPECT_EQ(list.GetObject(0), &two);
}
