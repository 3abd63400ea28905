#include "platform/FolderSearch.h"

#include "platform/Paths.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace platform {

namespace {

char foldCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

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
        if (*name == '\0' || (*mask != '?' && foldCase(*mask) != foldCase(*name)))
            return false;
    }
    return *name == '\0';
}

int attributesOf(const std::string &folder, const std::string &name)
{
    int attr = 0;
    struct stat info {};
    if (::stat((folder + name).c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            attr |= faDirectory;
        else
            attr |= faArchive;
        if ((info.st_mode & S_IWUSR) == 0)
            attr |= faReadOnly;
    }
    if (!name.empty() && name[0] == '.')
        attr |= faHidden;
    return attr;
}

bool lessIgnoringCase(const TSearchRec &a, const TSearchRec &b)
{
    return std::lexicographical_compare(a.Name.begin(), a.Name.end(), b.Name.begin(), b.Name.end(),
                                        [](char x, char y) { return foldCase(x) < foldCase(y); });
}

} // namespace

bool MatchesMask(const std::string &name, const std::string &mask)
{
    return matchFrom(name.c_str(), mask.c_str());
}

std::vector<TSearchRec> FindEntries(const std::string &pattern, int attributes)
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
        const int attr = attributesOf(folder, name);
        if ((attr & special & ~attributes) == 0)
            found.push_back({name, attr});
    }
    std::sort(found.begin(), found.end(), lessIgnoringCase);
    return found;
}

} // namespace platform
