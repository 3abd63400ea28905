// The inputs the fuzzers once broke the programs with, kept under fuzz/regressions/,
// replayed through the same checks: each input that breaks a rule is reported with the rule,
// and the others still run.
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
        const Bytes input = readFileBytes(entry.path().string());
        try {
            check(input.data(), input.size());
        } catch (const BrokenRule &broken) {
            ADD_FAILURE() << target << " input " << entry.path().filename() << " breaks the rule: " << broken.what();
        } catch (const std::exception &escaped) {
            ADD_FAILURE() << target << " input " << entry.path().filename() << " raised: " << escaped.what();
        }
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
