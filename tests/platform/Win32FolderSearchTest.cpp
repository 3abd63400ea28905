// The attributes of Windows' own file system, as the listing reports them (Windows only).
#include "TempFolder.h"
#include "platform/FolderSearch.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace platform;

// A hidden or system file is listed only when asked for, with its attribute, whatever its
// name; a read-only file always, with its attribute.
TEST(FolderSearch, HiddenSystemAndReadOnlyAreTheFilesOwnAttributes)
{
    TempFolder folder;
    const auto mark = [&](const std::string &name, DWORD attributes) {
        const std::string path = folder.write(name, {});
        ASSERT_TRUE(::SetFileAttributesW(PathOf(path).c_str(), attributes));
    };
    mark("HIDDEN.CHR", FILE_ATTRIBUTE_HIDDEN);
    mark("SYSTEM.CHR", FILE_ATTRIBUTE_SYSTEM);
    mark("LOCKED.CHR", FILE_ATTRIBUTE_READONLY);
    folder.write("PLAIN.CHR", {});

    std::vector<std::pair<std::string, int>> plain;
    for (const TSearchRec &entry : FindEntries(folder.path() + "*.CHR", 0))
        plain.emplace_back(entry.Name, entry.Attr & (faReadOnly | faHidden | faSysFile));
    EXPECT_EQ(plain, (std::vector<std::pair<std::string, int>>{{"LOCKED.CHR", faReadOnly}, {"PLAIN.CHR", 0}}));

    std::vector<std::pair<std::string, int>> all;
    for (const TSearchRec &entry : FindEntries(folder.path() + "*.CHR", faHidden | faSysFile))
        all.emplace_back(entry.Name, entry.Attr & (faReadOnly | faHidden | faSysFile));
    EXPECT_EQ(all,
              (std::vector<std::pair<std::string, int>>{
                  {"HIDDEN.CHR", faHidden}, {"LOCKED.CHR", faReadOnly}, {"PLAIN.CHR", 0}, {"SYSTEM.CHR", faSysFile}}));
    ::SetFileAttributesW(PathOf(folder.path() + "LOCKED.CHR").c_str(), FILE_ATTRIBUTE_NORMAL);
}
