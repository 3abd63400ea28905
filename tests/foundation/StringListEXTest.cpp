/*
 * Checks two string lists: one that splits its lines into columns and sorts rows by the first of
 * them, and the plainer one with its own sorted Add and Find. Splitting is tried with and without
 * quoting, directly on a line and through stored rows. In the sorted lists the return value of Add
 * is compared as well as the resulting order, since it tells where a line went or that it was
 * refused.
 */
#include "foundation/StringListEX.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using platform::TDuplicates;

namespace {
std::vector<std::string> linesOf(const platform::TStringList &list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list[i]);
    return lines;
}

// Leaves the delimiter at its default, which the expected columns show to be a comma.
std::vector<std::string> quotedColumns(const std::string &line)
{
    TStringListCSVEX list;
    list.QuoteChar = '\'';
    list.SplitLine(line);
    return linesOf(list);
}
} // namespace

TEST(StringListCSVEX, PlainSplitTakesThePiecesBetweenDelimiters)
{
    struct Case {
        const char *line;
        char delimiter;
        int index;
        const char *expected;
    };
    // Without quoting, quote marks and spaces are ordinary characters, so the quoted pair in the
    // sixth kind of line is split at its comma. An empty piece and a column that does not exist
    // both give an empty string: in "a,b," column 2 is the piece after the last comma and column 3
    // is absent.
    const Case cases[] = {
        {"a\tb", '\t', 0, "a"}, {"a\tb", '\t', 1, "b"}, {"a\tb", '\t', 2, ""},        {"a", '\t', 0, "a"},
        {"a", '\t', 1, ""},     {"\tb", '\t', 0, ""},   {"\tb", '\t', 1, "b"},        {"a\tb\tc", '\t', 1, "b"},
        {"a,b,", ',', 2, ""},   {"a,b,", ',', 3, ""},   {"\"a,b\",c", ',', 1, "b\""}, {" a , b", ',', 1, " b"},
        {"", ',', 0, ""},       {"a,b", ',', -1, ""},
    };
    TStringListCSVEX list;
    list.QuotedMode = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.line) + " #" + std::to_string(c.index));
        list.Delimiter = c.delimiter;
        EXPECT_EQ(list.ExtractColumn(c.line, c.index), c.expected);
    }
}

TEST(StringListCSVEX, QuotedParseHonoursTheQuoteCharacter)
{
    using V = std::vector<std::string>;
    // A quote opens a quoted column only as its first character, so ab'c and a quote after a space
    // stay as they are. A doubled quote inside stands for one, text right after the closing quote
    // becomes a column of its own, and an unclosed quote takes the rest of the line. An empty line
    // has no columns at all.
    EXPECT_EQ(quotedColumns("'x,y',z"), (V{"x,y", "z"}));
    EXPECT_EQ(quotedColumns("'it''s',1"), (V{"it's", "1"}));
    EXPECT_EQ(quotedColumns("ab'c,d"), (V{"ab'c", "d"}));
    EXPECT_EQ(quotedColumns("'ab'cd,e"), (V{"ab", "cd", "e"}));
    EXPECT_EQ(quotedColumns("a,b,"), (V{"a", "b", ""}));
    EXPECT_EQ(quotedColumns(" a , 'b' "), (V{" a ", " 'b' "}));
    EXPECT_EQ(quotedColumns("'open"), (V{"open"}));
    EXPECT_EQ(quotedColumns(""), V{});

    TStringListCSVEX list;
    list.QuoteChar = '\'';
    EXPECT_EQ(list.ExtractColumn("'x,y',z", 0), "x,y");
    EXPECT_EQ(list.ExtractColumn("'x,y',z", 2), "");
    EXPECT_EQ(list.ExtractColumn("'x,y',z", -1), "");
}

TEST(StringListCSVEX, ColumnOutsideTheListRaisesTheIndexError)
{
    TStringListCSVEX list;
    list.Add("a,b");
    EXPECT_EQ(list.Column(0, 1), "b");
    try {
        list.Column(1, 0);
        FAIL();
    } catch (const platform::EStringListError &error) {
        // The number in the message is the row asked for, not the column.
        EXPECT_EQ(error.Message(), "List index out of bounds (1)");
    }
}

TEST(StringListCSVEX, SortedListPlacesRowsByTheirFirstColumn)
{
    struct Case {
        TDuplicates duplicates;
        std::vector<int> results;
        std::vector<std::string> rows;
    };
    // Rows are equal when their first columns are. "b" goes to 0, then "a\t2" goes to 0 and moves
    // it to 1; "a\t3" is refused with -1, even under dupError, or with dupAccept goes in at 0
    // before its equal.
    const Case cases[] = {
        {TDuplicates::dupIgnore, {0, 0, -1}, {"a\t2", "b\t1"}},
        {TDuplicates::dupError, {0, 0, -1}, {"a\t2", "b\t1"}},
        {TDuplicates::dupAccept, {0, 0, 0}, {"a\t3", "a\t2", "b\t1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.duplicates));
        TStringListCSVEX list;
        list.Delimiter = '\t';
        list.QuotedMode = false;
        list.Duplicates = c.duplicates;
        list.SetSorted(true);
        std::vector<int> results;
        for (const char *row : {"b\t1", "a\t2", "a\t3"})
            results.push_back(list.Add(row));
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(linesOf(list), c.rows);
        int index = -1;
        EXPECT_TRUE(list.FindByColumn("b", index, 0));
        EXPECT_EQ(index, list.Count() - 1);
        EXPECT_FALSE(list.FindByColumn("0", index, 1));
    }
}

TEST(StringListCSVEX, SortOrdersByFirstColumnUnlessMarkedSorted)
{
    TStringListCSVEX list;
    list.Delimiter = '\t';
    list.QuotedMode = false;
    for (const char *row : {"c\t0", "b\t1", "a\t2", "d\t3", "a\t1"})
        list.Add(row);
    list.Sort();
    std::vector<std::string> keys;
    for (int i = 0; i < list.Count(); ++i)
        keys.push_back(list.Column(i, 0));
    // Only the keys are compared, so the order of the two rows that share "a" is left open.
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "a", "b", "c", "d"}));

    TStringListCSVEX sorted;
    sorted.Add("b,1");
    sorted.Add("a,2");
    // Marking a filled list as sorted puts its rows in order at once.
    sorted.SetSorted(true);
    EXPECT_EQ(linesOf(sorted), (std::vector<std::string>{"a,2", "b,1"}));
    sorted.Sort(); // marked sorted: nothing happens
    EXPECT_EQ(linesOf(sorted), (std::vector<std::string>{"a,2", "b,1"}));
}

TEST(StringListEX, SortedListAnswersADuplicateWithMinusOneAndNeverRaises)
{
    TStringListEX list;
    list.Duplicates = TDuplicates::dupError;
    list.SetSorted(true);
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("a"), 0);
    // "B" counts as a duplicate of "b" because case is not regarded by default.
    EXPECT_EQ(list.Add("B"), -1);
    EXPECT_EQ(linesOf(list), (std::vector<std::string>{"a", "b"}));
}

namespace {
// A list that shows every line in capitals: the replaced Find must search what it shows.
class ShoutingList : public TStringListEX {
public:
    // Puts an X before the stored line, so a stored "b" is shown as "Xb".
    std::string Get(int Index) const override { return "X" + TStringListEX::Get(Index); }
};
} // namespace

TEST(StringListEX, FindReadsLinesThroughTheOverridableAccess)
{
    ShoutingList list;
    // With case regarded, X (88) comes before b (98), so a plain "b" belongs after the shown "Xa";
    // with case ignored it would belong before it.
    list.CaseSensitive = true;
    list.SetSorted(true);
    list.Add("a");
    list.Add("b");
    int index = -1;
    // "Xb" is stored nowhere: only a search that compares what Get returns can find it.
    EXPECT_TRUE(list.Find("Xb", index));
    EXPECT_EQ(index, 1);
}
