#include "platform/FolderSearch.h"

#include "platform/AsciiCase.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace platform {

namespace {

// The upper-case form of a letter, as the Windows file system folds names: Latin (with
// Latin-1) and Cyrillic letters; every other code point stays.
char32_t upperCase(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return c;
}

// The sort key of a name: its code points from its UTF-8 bytes, each folded to upper
// case, written again as UTF-8, whose byte order is the code points' order. A byte that
// starts no valid sequence stands for U+DC80 to U+DCFF. A name of ASCII alone, the usual
// case, is only upper-cased.
std::string sortKey(const std::string &name)
{
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return AsciiUpper(name);
    std::string key;
    for (const char32_t c : DecodeUtf8(name, [](unsigned char byte) -> char32_t { return 0xDC00 + byte; }))
        AppendUtf8(key, upperCase(c));
    return key;
}

// Sorts by code point without regard to case, names that differ only in case by their
// bytes. Each name is folded once, not at every comparison.
void sortIgnoringCase(std::vector<TSearchRec> &entries)
{
    std::vector<std::pair<std::string, TSearchRec>> keyed;
    keyed.reserve(entries.size());
    for (TSearchRec &entry : entries)
        keyed.emplace_back(sortKey(entry.Name), std::move(entry));
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second.Name < b.second.Name;
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = std::move(keyed[i].second);
}

} // namespace

bool MatchesMask(const std::string &name, const std::string &mask)
{
    // Left to right; a "*" that fails to lead to a match takes one more character.
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t star = std::string::npos; // the mask position after the last "*"
    std::size_t starName = 0;             // where that "*" run ends in the name now
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            star = ++m;
            starName = n;
        } else if (m < mask.size() && (mask[m] == '?' || AsciiUpper(mask[m]) == AsciiUpper(name[n]))) {
            ++m;
            ++n;
        } else if (star != std::string::npos) {
            m = star;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

std::vector<TSearchRec> FindEntries(const std::string &pattern, int attributes, bool withReadOnly)
{
    return FindEntriesIfReadable(pattern, attributes, withReadOnly).value_or(std::vector<TSearchRec>());
}

std::optional<std::vector<TSearchRec>> FindEntriesIfReadable(const std::string &pattern, int attributes,
                                                             bool withReadOnly)
{
    const std::string folder = FolderOf(pattern);
    const std::string mask = FileNameOf(pattern);
    const int special = faHidden | faSysFile | faDirectory;

    std::optional<std::vector<TSearchRec>> entries = systemIo().listFolder(folder, mask, withReadOnly);
    if (!entries)
        return std::nullopt;
    std::vector<TSearchRec> found;
    for (TSearchRec &entry : *entries)
        if ((entry.Attr & special & ~attributes) == 0)
            found.push_back(std::move(entry));
    sortIgnoringCase(found);
    return found;
}

} // namespace platform
