/*
 * Checks matching names against masks and listing a folder through FindEntries. Files are written
 * in unsorted order, so a sorted result cannot come from the order of creation, and the expected
 * lists fix both which names appear and their sequence.
 */
#include "platform/FolderSearch.h"
#include "TempFolder.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FolderSearch, MasksMatchWildcardsWithoutRegardToCase)
{
    struct Case {
        const char *name;
        const char *mask;
        bool matches;
    };
    // The mask must cover the whole name: "HERO.CHRX" has a letter too many, and "CHR" lacks the
    // dot. A star also spans dots, as in "a.b.chr", while a question mark stands for exactly one
    // character.
    const Case cases[] = {
        {"HERO.CHR", "*.CHR", true},    {"hero.chr", "*.CHR", true}, {"HERO.CHRX", "*.CHR", false},
        {"A.GAM", "?.GAM", true},       {"AB.GAM", "?.GAM", false},  {"x", "*", true},
        {".hidden.chr", "*.CHR", true}, {"a.b.chr", "*.chr", true},  {"CHR", "*.CHR", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(FolderSearch, ListsSortedWithoutRegardToCaseAndFiltersBySpecialAttributes)
{
    TempFolder folder;
    folder.write("b.chr", {});
    folder.write("A.CHR", {});
    folder.write("C.CHR", {});
    folder.write(".hid.CHR", {});
    folder.makeFolder("D.CHR");
    folder.write("other.txt", {});

    auto names = [](const std::vector<TSearchRec> &entries) {
        std::vector<std::string> result;
        for (const auto &entry : entries)
            result.push_back(entry.Name);
        return result;
    };
    // With attributes 0, the hidden file and the folder D.CHR are left out although their names
    // match the mask; faAnyFile below lets both in.
    EXPECT_EQ(names(FindEntries(folder.path() + "*.CHR", 0)), (std::vector<std::string>{"A.CHR", "b.chr", "C.CHR"}));
    const auto all = FindEntries(folder.path() + "*.chr", faAnyFile);
    EXPECT_EQ(names(all), (std::vector<std::string>{".hid.CHR", "A.CHR", "b.chr", "C.CHR", "D.CHR"}));
    EXPECT_EQ(all[0].Attr & faHidden, faHidden);
    EXPECT_EQ(all[4].Attr & faDirectory, faDirectory);
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(FindEntries(folder.path() + "missing/*", faAnyFile).empty());
}

// A name of bytes that are no UTF-8 (which only POSIX systems can hold) sorts last.
TEST(FolderSearch, NamesBeyondAsciiSortByLetterAfterTheLatinOnesWithoutRegardToCase)
{
    const bool namesAreBytes = PathDelim == '/';
    TempFolder folder;
    std::vector<std::string> written{"Ящик.GAM",  "game2.gam", "ЯЩИК3.GAM", "Alpha.GAM",
                                     "ящик2.gam", "Ёлка.GAM",  "Zeta.GAM",  "ёж.GAM"};
    // Comparing lower-case code points would not give this order: ё (U+0451) comes after я
    // (U+044F), yet it must sort before it here. Of the last three, the dot sorts before the
    // digits.
    std::vector<std::string> sorted{"Alpha.GAM", "game2.gam", "Zeta.GAM",  "ёж.GAM",
                                    "Ёлка.GAM",  "Ящик.GAM",  "ящик2.gam", "ЯЩИК3.GAM"};
    if (namesAreBytes) {
        // The byte 0xFF occurs in no valid UTF-8 text, so the listing must return such a name
        // unchanged instead of dropping it.
        written.push_back("\xFF.GAM");
        sorted.push_back("\xFF.GAM");
    }
    for (const std::string &name : written)
        folder.write(name, {});
    std::vector<std::string> names;
    for (const TSearchRec &entry : FindEntries(folder.path() + "*.GAM", 0))
        names.push_back(entry.Name);
    EXPECT_EQ(names, sorted);
}
