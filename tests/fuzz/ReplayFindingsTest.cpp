// The inputs the fuzzers once broke the programs with, kept under fuzz/regressions/,
// replayed through the same checks (a broken rule aborts the test program).
#include "FuzzChecks.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

void replay(const char *target, void (*check)(const std::uint8_t *, std::size_t))
{
    const std::filesystem::path folder = std::filesystem::path(SMITH_REGRESSIONS) / target;
    int inputs = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README")
            continue;
        SCOPED_TRACE(entry.path().string());
        const Bytes input = readFileBytes(entry.path().string());
        check(input.data(), input.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << target;
}

} // namespace

TEST(FuzzFindings, GameFileInputsStillPass)
{
    replay("game_file", checkGameFileInput);
}

TEST(FuzzFindings, TextInputsStillPass)
{
    replay("text", checkTextInput);
}

#ifdef SMITH_WITH_PICTURES
TEST(FuzzFindings, PictureImportInputsStillPass)
{
    replay("picture_import", checkPictureImportInput);
}

TEST(FuzzFindings, EditsDocumentInputsStillPass)
{
    replay("edits_document", checkEditsDocumentInput);
}
#endif
