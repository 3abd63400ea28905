// Splitting a name into its folder and its file name, by the system's own rules.
#include "platform/Paths.h"

#include <gtest/gtest.h>

using platform::FileNameOf;
using platform::FolderOf;
using platform::PathDelim;

TEST(Paths, ANameSplitsIntoItsFolderEndingWithTheSeparatorAndItsFileName)
{
    struct Case {
        std::string name;
        std::string folder;
        std::string fileName;
    };
    const std::string d(1, PathDelim);
    std::vector<Case> cases = {
        {"A.GAM", "", "A.GAM"},
        {d + "g" + d + "SAVES" + d + "A.GAM", d + "g" + d + "SAVES" + d, "A.GAM"},
        {d + "A.GAM", d, "A.GAM"},
        {"SAVES" + d + "*.GAM", "SAVES" + d, "*.GAM"},
        {"Ящик" + d + "Ёж.chr", "Ящик" + d, "Ёж.chr"},
    };
    if (PathDelim == '\\') { // Windows: "/" separates too, and a drive is a folder
        cases.push_back({"C:\\A.GAM", "C:\\", "A.GAM"});
        cases.push_back({"C:A.GAM", "C:", "A.GAM"});
        cases.push_back({"C:\\g/A.GAM", "C:\\g\\", "A.GAM"});
    } else { // POSIX: a backslash is a letter of the name
        cases.push_back({"/g/a\\b.GAM", "/g/", "a\\b.GAM"});
    }
    for (const Case &c : cases) {
        EXPECT_EQ(FolderOf(c.name), c.folder) << c.name;
        EXPECT_EQ(FileNameOf(c.name), c.fileName) << c.name;
    }
}
