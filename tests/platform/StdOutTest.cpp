#include "OtherProcess.h"

#include <gtest/gtest.h>

// A line goes out as its bytes and CR LF, on every system: no text mode adds a CR.
TEST(StdOut, ALineGoesOutAsItsBytesAndCarriageReturnLineFeed)
{
    const ProgramRun run = runHelper({"writeln", "Line one"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "Line one\r\n");
}
