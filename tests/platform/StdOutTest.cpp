#include "platform/StdOut.h"
#include "ChildProcess.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

TEST(StdOut, ClosedStandardOutputRaisesIoError105)
{
    const int code = runInChild([] {
        ::close(STDOUT_FILENO);
        try {
            platform::WriteLnToStdOut("x");
        } catch (const platform::EInOutError &error) {
            return error.ErrorCode == 105 && error.Message() == "I/O error 105" ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0);
}
