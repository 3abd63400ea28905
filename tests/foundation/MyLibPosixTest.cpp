// A standard output closed under the program, in a forked child (POSIX only).
#include "ChildProcess.h"
#include "foundation/MyLib.h"
#include "platform/Errors.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(CopyToFixedField, ClosedStandardOutputRaisesIoError105AndLeavesTheField)
{
    // The child closes its own descriptor, so the test runner keeps its output. It returns 0 for
    // error 105 with the field untouched, 2 for another code or a changed byte, and 1 when nothing
    // is raised.
    const int code = runInChild([] {
        ::close(STDOUT_FILENO);
        std::array<std::uint8_t, 16> field;
        field.fill(0xEE);
        try {
            CopyToFixedField("ABCDEFGHIJKLMNOPQ", field.data(), 15);
        } catch (const platform::EInOutError &error) {
            const bool untouched = std::all_of(field.begin(), field.end(), [](std::uint8_t b) { return b == 0xEE; });
            return error.ErrorCode == 105 && untouched ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0);
}
