#include "platform/FolderSearch.h"

#include "platform/AsciiCase.h"
#include "platform/Paths.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace platform {

namespace {

// The entry's attributes, or nothing for an entry that is neither a regular file nor a
// folder, nor a link to one (a named pipe, a device, a socket, a dangling link): the
// Windows file system has no such entries, and none of them is a file to open.
std::optional<int> attributesOf(const std::string &folder, const dirent &entry, bool withReadOnly)
{
    const std::string name = entry.d_name;
    int attr = name[0] == '.' ? faHidden : 0;
    const bool kindKnown = entry.d_type == DT_DIR || entry.d_type == DT_REG;
    if (kindKnown && !withReadOnly)
        return attr | (entry.d_type == DT_DIR ? faDirectory : faArchive);
    struct stat info {};
    if (::stat((folder + name).c_str(), &info) != 0 || !(S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)))
        return std::nullopt;
    attr |= S_ISDIR(info.st_mode) ? faDirectory : faArchive;
    if ((info.st_mode & S_IWUSR) == 0)
        attr |= faReadOnly;
    return attr;
}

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
    const std::size_t split = pattern.rfind(PathDelim);
    const std::string folder = split == std::string::npos ? "" : pattern.substr(0, split + 1);
    const std::string mask = pattern.substr(folder.size());
    const int special = faHidden | faSysFile | faDirectory;

    std::vector<TSearchRec> found;
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesMask(name, mask))
            continue;
        const std::optional<int> attr = attributesOf(folder, *entry, withReadOnly);
        if (attr && (*attr & special & ~attributes) == 0)
            found.push_back({name, *attr});
    }
    sortIgnoringCase(found);
    return found;
}

} // namespace platform
