#pragma once
// An ordered list of byte strings, each with an object reference beside it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class TDuplicates : std::uint8_t { dupIgnore = 0, dupAccept = 1, dupError = 2 };

class TStringList {
public:
    TStringList() = default;
    TStringList(const TStringList &) = delete;
    TStringList &operator=(const TStringList &) = delete;
    virtual ~TStringList() = default;

    // Line and count access; descendants may change what the list shows.
    virtual int GetCount() const;
    virtual std::string Get(int Index) const;
    void *GetObject(int Index) const;
    int Count() const { return GetCount(); }
    std::string operator[](int Index) const { return Get(Index); }

    // Adds through the list's own AddObject, so a replacement applies.
    int Add(const std::string &S) { return AddObject(S, nullptr); }
    virtual int AddObject(const std::string &S, void *Object);
    virtual bool Find(const std::string &S, int &Index) const;
    virtual void Sort();
    // Negative, zero or positive, by the user's locale; ignoring case unless CaseSensitive.
    virtual int CompareStrings(const std::string &S1, const std::string &S2) const;

    void Exchange(int Index1, int Index2);
    void Clear() { FItems.clear(); }

    // Every line followed by CR LF.
    std::string GetText() const;
    // Clears the list and adds one line for each line of Text: a line ends at CR LF,
    // CR or LF; a break at the very end adds no empty line; a zero byte ends the text.
    void SetText(const std::string &Text);

    char Delimiter = ',';
    char QuoteChar = '"';
    TDuplicates Duplicates = TDuplicates::dupIgnore;
    bool CaseSensitive = false;

    bool Sorted() const { return FSorted; }
    // Switching it on sorts first (while the list still counts as unsorted).
    void SetSorted(bool Value);

protected:
    void InsertItem(int Index, const std::string &S, void *Object);
    void CheckIndex(int Index) const;

    // The binary search both the list and its descendants use: `key(row)` gives the
    // text compared with S. With duplicates accepted, Index is the first equal row.
    bool SearchSorted(const std::string &S, int &Index, int count, const std::function<std::string(int)> &key) const;
    // Partition sort of all rows by `key(row)`; not stable.
    void SortByKey(const std::function<std::string(int)> &key);

private:
    void QuickSort(int L, int R, const std::function<std::string(int)> &key);

    struct Item {
        std::string Text;
        void *Object;
    };
    std::vector<Item> FItems;
    bool FSorted = false;
};

} // namespace platform
