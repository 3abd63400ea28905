/*
 * Reads a folder and its visible immediate subfolders, then picks the files of each kind from the
 * entries held in memory. ListGameFiles gathers the ReadFolder values first and runs appendMatches
 * over them once per kind, which groups the result by kind before folder. Masks and prefixes are
 * joined straight onto `folder`, so it has to end with the separator.
 */
#include "gamedata/GameFolder.h"

#include "gamedata/GameFileName.h"
#include "platform/FolderSearch.h"
#include "platform/Paths.h"

namespace gamedata {

namespace {

using platform::TSearchRec;

bool isFolder(const TSearchRec &entry)
{
    return (entry.Attr & platform::faDirectory) != 0;
}

// One folder as read once: its entries, sorted, and the path they are listed under.
struct ReadFolder {
    std::string prefix;
    std::vector<TSearchRec> entries;
};

void appendMatches(const ReadFolder &folder, TFileKind kind, std::vector<std::string> &paths)
{
    for (const TSearchRec &entry : folder.entries)
        if (!isFolder(entry) && GameFileKind(entry.Name) == kind)
            paths.push_back(folder.prefix + entry.Name);
}

} // namespace

std::vector<std::string> ListGameFiles(const std::string &folder)
{
    const ReadFolder top{"", platform::FindEntries(folder + "*", platform::faAnyFile, false)};
    std::vector<ReadFolder> subfolders;
    for (const TSearchRec &entry : top.entries)
        if (isFolder(entry) && (entry.Attr & platform::faHidden) == 0) {
            // Serves both the search under `folder` and the returned relative path: "OLD" with '/'
            // as delimiter lists "OLD/A.CHR".
            const std::string prefix = entry.Name + platform::PathDelim;
            subfolders.push_back({prefix, platform::FindEntries(folder + prefix + "*", platform::faAnyFile, false)});
        }
    std::vector<std::string> paths;
    for (const TFileKind kind : {fkCharacter, fkSavedGame}) {
        for (const ReadFolder &subfolder : subfolders)
            appendMatches(subfolder, kind, paths);
        appendMatches(top, kind, paths);
    }
    return paths;
}

} // namespace gamedata
