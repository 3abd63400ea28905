#include "platform/FolderSearch.h"

#include "platform/AsciiCase.h"
#include "platform/Paths.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace platform {

namespace {

bool matchFrom(const char *name, const char *mask)
{
    for (; *mask != '\0'; ++mask, ++name) {
        if (*mask == '*') {
            for (const char *rest = name;; ++rest) {
                if (matchFrom(rest, mask + 1))
                    return true;
                if (*rest == '\0')
                    return false;
            }
        }
        if (*name == '\0' || (*mask != '?' && AsciiUpper(*mask) != AsciiUpper(*name)))
            return false;
    }
    return *name == '\0';
}

int attributesOf(const std::string &folder, const dirent &entry, bool withReadOnly)
{
    const std::string name = entry.d_name;
    int attr = name[0] == '.' ? faHidden : 0;
    const bool kindKnown = entry.d_type == DT_DIR || entry.d_type == DT_REG;
    if (kindKnown && !withReadOnly)
        return attr | (entry.d_type == DT_DIR ? faDirectory : faArchive);
    struct stat info {};
    if (::stat((folder + name).c_str(), &info) == 0) {
        attr |= S_ISDIR(info.st_mode) ? faDirectory : faArchive;
        if ((info.st_mode & S_IWUSR) == 0)
            attr |= faReadOnly;
    }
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

// The name's code points from its UTF-8 bytes, each folded to upper case. A byte that
// starts no valid sequence stands for itself, above every character (U+DC80 to U+DCFF).
std::u32string foldedCodePoints(const std::string &name)
{
    std::u32string points;
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && at + static_cast<std::size_t>(length) <= name.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[at + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            point = point << 6 | (next & 0x3F);
        }
        points.push_back(valid ? upperCase(point) : 0xDC00 + lead);
        at += valid ? static_cast<std::size_t>(length) : 1;
    }
    return points;
}

// Sorts by code point without regard to case, names that differ only in case by their
// bytes. Each name is folded once, not at every comparison.
void sortIgnoringCase(std::vector<TSearchRec> &entries)
{
    std::vector<std::pair<std::u32string, TSearchRec>> keyed;
    keyed.reserve(entries.size());
    for (TSearchRec &entry : entries)
        keyed.emplace_back(foldedCodePoints(entry.Name), std::move(entry));
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second.Name < b.second.Name;
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = std::move(keyed[i].second);
}

} // namespace

bool MatchesMask(const std::string &name, const std::string &mask)
{
    return matchFrom(name.c_str(), mask.c_str());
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
        const int attr = attributesOf(folder, *entry, withReadOnly);
        if ((attr & special & ~attributes) == 0)
            found.push_back({name, attr});
    }
    sortIgnoringCase(found);
    return found;
}

} // namespace platform
