/*
 * Checks a file search by masks and a copy of text into a fixed-size byte field. The searches run
 * on real temporary folders and compare whole lists, so order counts as much as content. The copy
 * runs with standard output sent to a file, because its warning about a text too long is printed
 * there.
 */
#include "foundation/MyLib.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The masks share one list, so what a later mask finds must follow what an earlier one found.
std::vector<std::string> found(const std::string &base, const std::vector<std::string> &masks)
{
    platform::TStringList list;
    for (const std::string &mask : masks)
        FindFiles(base, "", &list, mask);
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list[i]);
    return lines;
}

// Runs `body` with the standard output sent to a file, and returns what it wrote.
std::string capturedStdOut(const std::function<void()> &body)
{
    TempFolder folder;
    const std::string path = folder.path() + "out.txt";
    // Text still buffered must leave before the descriptor is switched, or it could land in the
    // file as output of `body`.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    body();
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    const Bytes bytes = readFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(FindFiles, ListsSubfoldersFirstThenTheFolderItselfMaskAfterMask)
{
    TempFolder folder;
    folder.write("HERO.CHR", {});
    folder.write("PARTY/B.CHR", {});
    folder.write("PARTY/a.chr", {});
    folder.write("PARTY/DEEP/LOST.CHR", {});
    folder.write("Zeta/SAVE1.GAM", {});
    folder.write(".hidden/SECRET.CHR", {});
    folder.write(".ghost.chr", {});
    folder.write("X.CHR/INSIDE.CHR", {});
    folder.write("NOTES.TXT", {});
    // The search goes one folder down and no further, so DEEP/LOST.CHR is missing. The hidden
    // folder is passed over but the hidden file is listed, X.CHR is entered and not listed itself,
    // and a.chr precedes B.CHR because case does not count.
    std::vector<std::string> expected{"PARTY/a.chr", "PARTY/B.CHR", "X.CHR/INSIDE.CHR",
                                      ".ghost.chr",  "HERO.CHR",    "Zeta/SAVE1.GAM"};
    for (std::string &path : expected) // the system's own separator
        std::replace(path.begin(), path.end(), '/', platform::PathDelim);
    EXPECT_EQ(found(folder.path(), {"*.CHR", "*.GAM"}), expected);
}

TEST(FindFiles, FolderWithoutSubfoldersMissingFolderAndNoList)
{
    TempFolder folder;
    folder.write("ONE.GAM", {});
    EXPECT_EQ(found(folder.path(), {"*.GAM"}), (std::vector<std::string>{"ONE.GAM"}));
    EXPECT_TRUE(found(folder.path() + "missing/", {"*.GAM"}).empty());
    EXPECT_NO_THROW(FindFiles(folder.path(), "", nullptr, "*.GAM"));
}

TEST(CopyToFixedField, FillsTheFieldAndZeroPadsIt)
{
    struct Case {
        std::string text;
        Bytes field;
        std::string warning;
    };
    // The limit 15 is the field's last index: 15 letters leave one zero, 16 leave none, and 17 are
    // cut to 16 with the warning. The percent sign must be printed as it stands.
    const Case cases[] = {
        {"", Bytes(16, 0), ""},
        {"ABCDEFGHIJKLMNO", bytesOf(std::string("ABCDEFGHIJKLMNO") + '\0'), ""},
        {"ABCDEFGHIJKLMNOP", bytesOf("ABCDEFGHIJKLMNOP"), ""},
        {"ABCDEFGHIJKLMNOPQ", bytesOf("ABCDEFGHIJKLMNOP"), "Warning length more memory!\r\nABCDEFGHIJKLMNOPQ > 16\r\n"},
        {"100% OF THE NAMES", bytesOf("100% OF THE NAME"), "Warning length more memory!\r\n100% OF THE NAMES > 16\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // One byte more than the field, so that a write past its end shows in field[16].
        std::array<std::uint8_t, 17> field;
        field.fill(0xEE);
        const std::string out = capturedStdOut([&] { CopyToFixedField(c.text, field.data(), 15); });
        EXPECT_EQ(Bytes(field.begin(), field.begin() + 16), c.field);
        EXPECT_EQ(field[16], 0xEE);
        EXPECT_EQ(out, c.warning);
    }
}
