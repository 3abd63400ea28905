/*
 * Keeps sorted lists in order by searching for a place before each insertion, with the whole line
 * as key in one list and column 0 in the other. Both then share one insertion step that decides
 * about duplicates. Columns are cut from the line anew at each access, so a search depends on the
 * current delimiter, quote character and mode.
 */
#include "foundation/StringListEX.h"

using platform::TDuplicates;

bool TStringListEX::Find(const std::string &S, int &Index) const
{
    return SearchSorted(S, Index, GetCount(), [this](int row) { return Get(row); });
}

int TStringListEX::AddObject(const std::string &S, void *Object)
{
    // An unsorted list is not searched: the index stays at the count, so the line is appended even
    // when it is a duplicate.
    int Index = GetCount();
    const bool found = Sorted() && Find(S, Index);
    return InsertFound(S, Object, found, Index);
}

int TStringListEX::InsertFound(const std::string &S, void *Object, bool found, int Index)
{
    if (found && Duplicates != TDuplicates::dupAccept)
        return -1;
    InsertItem(Index, S, Object);
    return Index;
}

std::string TStringListCSVEX::PlainColumn(const std::string &Line, int Index) const
{
    std::size_t start = 0;
    for (int i = 0;; ++i) {
        const std::size_t p = Line.find(Delimiter, start);
        // Tested before the end of the line, since the last column has no delimiter after it: in
        // "a;b" split at ";", column 1 is "b" and column 2 is empty.
        if (i == Index)
            return Line.substr(start, p == std::string::npos ? std::string::npos : p - start);
        if (p == std::string::npos)
            return {};
        start = p + 1;
    }
}

void TStringListCSVEX::SplitLine(const std::string &Line)
{
    Clear();
    const std::string line = Line.substr(0, Line.find('\0'));
    std::size_t at = 0;
    while (at < line.size()) {
        std::string column;
        if (line[at] == QuoteChar) {
            // Runs to the next quote character that is not doubled; a missing closing
            // quote lets it run to the end of the line, last character included.
            for (++at; at < line.size(); ++at) {
                if (line[at] == QuoteChar) {
                    // A doubled quote stands for one: the first is skipped and the second kept, so
                    // "a""b" in quotes reads as a"b.
                    if (at + 1 < line.size() && line[at + 1] == QuoteChar) {
                        ++at;
                    } else {
                        ++at;
                        break;
                    }
                }
                column += line[at];
            }
        } else {
            const std::size_t end = std::min(line.find(Delimiter, at), line.size());
            column = line.substr(at, end - at);
            at = end;
        }
        Add(column);
        if (at < line.size() && line[at] == Delimiter) {
            // The loop ends with the line, so the empty column after a final delimiter is added
            // here: "a;" gives "a" and an empty one.
            if (at + 1 == line.size())
                Add({});
            ++at;
        }
    }
}

std::string TStringListCSVEX::QuotedColumn(const std::string &Line, int Index) const
{
    // A separate list takes the columns, because splitting clears the list it fills.
    TStringListCSVEX columns;
    columns.Delimiter = Delimiter;
    columns.QuoteChar = QuoteChar;
    columns.SplitLine(Line);
    return Index < columns.Count() ? columns.Get(Index) : std::string();
}

std::string TStringListCSVEX::ExtractColumn(const std::string &Line, int Index) const
{
    // A negative index would pass the count test in QuotedColumn and reach Get.
    if (Index < 0)
        return {};
    return QuotedMode ? QuotedColumn(Line, Index) : PlainColumn(Line, Index);
}

std::string TStringListCSVEX::Column(int Row, int Index) const
{
    return ExtractColumn(Get(Row), Index);
}

bool TStringListCSVEX::FindByColumn(const std::string &Key, int &Index, int ColumnIndex) const
{
    return SearchSorted(Key, Index, GetCount(), [this, ColumnIndex](int row) { return Column(row, ColumnIndex); });
}

int TStringListCSVEX::AddObject(const std::string &S, void *Object)
{
    int Index = GetCount();
    // Rows equal in column 0 are duplicates, whatever their other columns hold.
    const bool found = Sorted() && FindByColumn(ExtractColumn(S, 0), Index, 0);
    return InsertFound(S, Object, found, Index);
}

void TStringListCSVEX::Sort()
{
    SortByKey([this](int row) { return Column(row, 0); });
}
