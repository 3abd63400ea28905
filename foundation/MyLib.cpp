/*
 * Collects file names from a folder and its direct subfolders, and fits text into zero-filled
 * fields. The folder search goes one level down, and each name keeps its prefix, so Base plus a
 * list entry gives the file's path.
 */
#include "foundation/MyLib.h"

#include "platform/FolderSearch.h"
#include "platform/Paths.h"
#include "platform/StdOut.h"

#include <algorithm>
#include <cstring>

void FindFilesInDir(const std::string &Base, const std::string &Prefix, platform::TStringList &List,
                    const std::string &Mask)
{
    for (const platform::TSearchRec &entry : platform::FindEntries(Base + Prefix + Mask, platform::faAnyFile))
        if ((entry.Attr & platform::faDirectory) == 0)
            List.Add(Prefix + entry.Name);
}

void FindFiles(const std::string &Base, const std::string &Prefix, platform::TStringList *List, const std::string &Mask)
{
    if (List == nullptr)
        return;
    // Skipping "." and ".." keeps the folder itself and its parent from being searched as
    // subfolders.
    for (const platform::TSearchRec &entry : platform::FindEntries(Base + Prefix + "*", platform::faDirectory))
        if ((entry.Attr & platform::faDirectory) != 0 && entry.Name != "." && entry.Name != "..")
            FindFilesInDir(Base, Prefix + entry.Name + platform::PathDelim, *List, Mask);
    FindFilesInDir(Base, Prefix, *List, Mask);
}

void CopyToFixedField(const std::string &Text, std::uint8_t *Field, int N)
{
    const std::size_t fieldSize = static_cast<std::size_t>(N) + 1;
    if (Text.size() > fieldSize) {
        platform::WriteLnToStdOut("Warning length more memory!");
        platform::WriteLnToStdOut(Text + " > " + std::to_string(fieldSize));
    }
    // A text of N + 1 bytes or more leaves no ending zero: with N = 15, 16 letters fill the field.
    std::memset(Field, 0, fieldSize);
    std::memcpy(Field, Text.data(), std::min(Text.size(), fieldSize));
}
