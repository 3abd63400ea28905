/*
 * Checks ListGameFiles against a second listing built from two FindFiles calls. A random tree of
 * files and folders is made on disk, both listings read it, and they must agree in content and
 * order.
 */
#include "gamedata/GameFolder.h"
#include "TempFolder.h"
#include "foundation/MyLib.h"

#include <gtest/gtest.h>

#include <random>

using namespace gamedata;

namespace {

// The listing as the two FindFiles calls of the windows' start make it, mask after mask.
std::vector<std::string> listedByFindFiles(const std::string &folder)
{
    platform::TStringList list;
    // The mask order matters, as the vectors are compared element by element.
    FindFiles(folder, "", &list, "*.CHR");
    FindFiles(folder, "", &list, "*.GAM");
    std::vector<std::string> paths;
    for (int i = 0; i < list.Count(); ++i)
        paths.push_back(list[i]);
    return paths;
}

} // namespace

TEST(GameFolder, ListsTheSameAsFindFilesMaskAfterMaskOverAThousandEntries)
{
    TempFolder folder;
    // The fixed seed repeats the same tree on every run of a build.
    std::mt19937 random(7);
    const char *folders[] = {"", "PARTY/", "saves/", ".hidden/", "Deep/", "Deep/Er/", "Ящик/"};
    const char *extensions[] = {".CHR", ".chr", ".GAM", ".gam", ".Gam", ".TXT", ".CHRX", ""};
    const char *stems[] = {"hero", "HERO", "game", "Ёлка", ".dot", "a", "Z", "_x", "9"};
    for (int i = 0; i < 1000; ++i) {
        const std::string name = std::string(folders[random() % std::size(folders)]) +
                                 stems[random() % std::size(stems)] + std::to_string(random() % 50) +
                                 extensions[random() % std::size(extensions)];
        // Drawn names can repeat; the first entry keeps its kind, file or folder.
        if (fileExists(folder.path() + name))
            continue;
        if (random() % 25 == 0)
            folder.makeFolder(name); // a folder whose name matches a mask is not listed
        else
            folder.write(name, {});
    }
    const std::vector<std::string> listed = ListGameFiles(folder.path());
    // Upper-case .CHR and .GAM are two of eight extensions, about 240 files, so passing 300 needs
    // other spellings listed too.
    EXPECT_GT(listed.size(), 300u);
    EXPECT_EQ(listed, listedByFindFiles(folder.path()));
}
