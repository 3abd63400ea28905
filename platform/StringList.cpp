/*
 * Keeps strings with their object pointers in one vector, in insertion order or, once sorted, in
 * the order CompareStrings gives. AddObject asks Find for the place in a sorted list, and Find and
 * the sort share that comparison, so the binary search holds only while the rows keep that order.
 * The search and the sort read rows through a key function, which lets descendants order by other
 * text than the stored one.
 */
#include "platform/StringList.h"

#include "platform/CodePage1251.h"
#include "platform/Errors.h"

#include <locale>

namespace platform {

namespace {

// Built once on first use. std::locale("") throws when the environment names a locale the system
// lacks; the classic locale then serves.
const std::locale &userLocale()
{
    static const std::locale locale = [] {
        try {
            return std::locale("");
        } catch (const std::runtime_error &) {
            return std::locale::classic();
        }
    }();
    return locale;
}

// The bytes are decoded as code page 1251, since the locale's case and collation facets work on
// wide characters.
std::wstring collationText(const std::string &bytes, bool caseSensitive)
{
    const std::u32string text = DecodeCp1251(bytes);
    std::wstring wide(text.begin(), text.end());
    if (!caseSensitive)
        std::use_facet<std::ctype<wchar_t>>(userLocale()).toupper(wide.data(), wide.data() + wide.size());
    return wide;
}

} // namespace

int TStringList::GetCount() const
{
    return static_cast<int>(FItems.size());
}

std::string TStringList::Get(int Index) const
{
    CheckIndex(Index);
    return FItems[static_cast<std::size_t>(Index)].Text;
}

void *TStringList::GetObject(int Index) const
{
    CheckIndex(Index);
    return FItems[static_cast<std::size_t>(Index)].Object;
}

void TStringList::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= static_cast<int>(FItems.size()))
        throw EStringListError::IndexOutOfBounds(Index);
}

int TStringList::AddObject(const std::string &S, void *Object)
{
    // Unsorted lists append at the end; for a sorted one Find overwrites Index with the insertion
    // place, or with the equal row.
    int Index = GetCount();
    if (FSorted && Find(S, Index)) {
        // The existing row keeps its object; the new one is not stored.
        if (Duplicates == TDuplicates::dupIgnore)
            return Index;
        if (Duplicates == TDuplicates::dupError)
            throw EStringListError(SMITH_PHRASE("Messages", "String list does not allow duplicates"));
    }
    InsertItem(Index, S, Object);
    return Index;
}

bool TStringList::Find(const std::string &S, int &Index) const
{
    // Reads the stored rows directly, so an overridden Get or GetCount does not affect the search.
    return SearchSorted(S, Index, static_cast<int>(FItems.size()),
                        [this](int row) { return FItems[static_cast<std::size_t>(row)].Text; });
}

bool TStringList::SearchSorted(const std::string &S, int &Index, int count,
                               const std::function<std::string(int)> &key) const
{
    // Rows before L compare below S and rows after H do not. With "A", "C", "E" and S "D", L goes
    // 0 to 2, then H drops to 1, and Index becomes 2, where "D" belongs.
    int L = 0;
    int H = count - 1;
    bool found = false;
    while (L <= H) {
        const int M = (L + H) / 2;
        const int C = CompareStrings(key(M), S);
        if (C < 0) {
            L = M + 1;
        } else {
            H = M - 1;
            if (C == 0) {
                found = true;
                // Without accepted duplicates one match is enough: L = M lies past H and ends the
                // loop. Otherwise the search goes on to the left for the first equal row.
                if (Duplicates != TDuplicates::dupAccept)
                    L = M;
            }
        }
    }
    Index = L;
    return found;
}

void TStringList::Sort()
{
    SortByKey([this](int row) { return Get(row); });
}

void TStringList::SortByKey(const std::function<std::string(int)> &key)
{
    // A list marked sorted is taken to be in order already, so SetSorted must sort before it sets
    // the flag.
    if (FSorted || GetCount() < 2)
        return;
    QuickSort(0, GetCount() - 1, key);
}

void TStringList::QuickSort(int L, int R, const std::function<std::string(int)> &key)
{
    int I;
    do {
        I = L;
        int J = R;
        int P = (L + R) / 2;
        do {
            // K is a copy, because the exchanges below move rows while it is compared.
            const std::string K = key(P);
            while (CompareStrings(key(I), K) < 0)
                ++I;
            while (CompareStrings(key(J), K) > 0)
                --J;
            if (I <= J) {
                Exchange(I, J);
                // The pivot is tracked by row number and K is read again on the next pass, so P
                // must follow its row when that row moves.
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                ++I;
                --J;
            }
        } while (I <= J);
        // The left part is sorted by recursion, the right part by the next turn of the outer loop.
        if (L < J)
            QuickSort(L, J, key);
        L = I;
    } while (I < R);
}

int TStringList::CompareStrings(const std::string &S1, const std::string &S2) const
{
    const std::wstring a = collationText(S1, CaseSensitive);
    const std::wstring b = collationText(S2, CaseSensitive);
    return std::use_facet<std::collate<wchar_t>>(userLocale())
        .compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
}

void TStringList::Exchange(int Index1, int Index2)
{
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FItems[static_cast<std::size_t>(Index1)], FItems[static_cast<std::size_t>(Index2)]);
}

void TStringList::InsertItem(int Index, const std::string &S, void *Object)
{
    FItems.insert(FItems.begin() + Index, Item{S, Object});
}

std::string TStringList::GetText() const
{
    std::string text;
    for (int i = 0; i < GetCount(); ++i)
        text += Get(i) + "\r\n";
    return text;
}

void TStringList::SetText(const std::string &Text)
{
    // Clear leaves the sorted flag and the duplicate rule on, so a sorted list places or drops the
    // new lines accordingly.
    Clear();
    const std::string text = Text.substr(0, Text.find('\0'));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        Add(text.substr(start, end - start));
        start = end;
        // CR followed by LF counts as one break, while LF LF is two: "a\n\nb" gives "a", "" and
        // "b".
        if (start < text.size() && text[start] == '\r')
            ++start;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
}

void TStringList::SetSorted(bool Value)
{
    if (Value && !FSorted)
        Sort();
    FSorted = Value;
}

} // namespace platform
