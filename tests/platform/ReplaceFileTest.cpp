#include "platform/ReplaceFile.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/SystemIo.h"

#include <gtest/gtest.h>

using namespace platform;

// The new bytes replace the old file whole, whatever its length was, and nothing is
// left beside it; a file another opener holds is refused and stays as it was.
TEST(ReplaceFile, ReplacesTheWholeFileLeavesNothingBesideAndRefusesAHeldFile)
{
    TempFolder folder;
    const std::string path = folder.write("P.BMP", Bytes(5000, 1));
    const Bytes fresh = bytesOf("the new picture");
    ReplaceFileContents(path, fresh.data(), fresh.size());
    EXPECT_EQ(readFileBytes(path), fresh);
    ReplaceFileContents(folder.path() + "NEW.BMP", fresh.data(), fresh.size());
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"NEW.BMP", "P.BMP"}));
    {
        const TFileStream held(path, fmOpenReadWrite);
        try {
            ReplaceFileContents(path, "x", 1);
            ADD_FAILURE() << "no error";
        } catch (const EFCreateError &error) {
            EXPECT_EQ(error.Message(), "Cannot create file \"" + path + "\". The file is in use by another program");
        }
    }
    EXPECT_EQ(readFileBytes(path), fresh);
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"NEW.BMP", "P.BMP"}));
}

// What an export that died before its rename left beside the file (NAME.<process>-<n>.tmp)
// goes at the next export to that name, when its process no longer runs or is this one;
// a leftover of a running process and names of another pattern stay.
TEST(ReplaceFile, DeletesWhatADeadExportLeftBesideAndNothingElse)
{
    TempFolder folder;
    const std::string path = folder.write("P.BMP", Bytes(10, 1));
    const std::string ours = std::to_string(systemIo().processId());
    ASSERT_TRUE(systemIo().processRuns(systemIo().processId()));
    ASSERT_FALSE(systemIo().processRuns(999999996)); // beyond every process number the systems give
    const std::vector<std::string> beside{"P.BMP.999999996-0.tmp", "P.BMP." + ours + "-3.tmp", "P.BMP.x-1.tmp",
                                          "Q.BMP.999999996-0.tmp"};
    for (const std::string &name : beside)
        folder.write(name, {1});
    ReplaceFileContents(path, "new", 3);
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"P.BMP", "P.BMP.x-1.tmp", "Q.BMP.999999996-0.tmp"}));
}
