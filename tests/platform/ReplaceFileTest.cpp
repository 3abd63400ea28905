#include "platform/ReplaceFile.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"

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
