// Every system call of an open, read, edit and save fails in turn, with a full disk and
// with a device error: each run must either end with exactly the bytes of an undisturbed save, or
// report the failure and leave the file byte for byte as it was (or, when only the
// journal's deletion failed, hold exactly the saved bytes and say it was saved); a retry
// must then give exactly the bytes of an undisturbed save. Prints one table row per scenario.
#include "CallFailingIo.h"
#include "GameFixtures.h"
#include "OtherProcess.h"
#include "SaveScenarios.h"
#include "TempFolder.h"
#include "gamedata/GameFile.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace gamedata;

namespace {

struct Row {
    long failed = 0;       // runs in which a call was failed
    long reported = 0;     // ... and an error reached the caller
    long exactAnyway = 0;  // ... no error, and the file holds exactly the saved bytes
    long silent = 0;       // ... no error, and the file does not hold them
    long unchanged = 0;    // reported runs that left the file as it was
    long savedSaidSo = 0;  // reported runs that saved exactly and said the file was saved
    long retriedExact = 0; // reported runs whose retry wrote exactly the saved bytes
    std::string firstSilent;
};

class SaveFaultSweep : public ::testing::TestWithParam<platform::ErrorKind> {
protected:
    TempFolder folder;

    // One session; `failAt` 0 fails nothing. Returns whether an error was reported; a
    // reported failure is retried the way a user would: the save again while the file
    // is open, the whole pick otherwise.
    bool runSession(const SaveScenario &scenario, const std::string &path, long failAt, long &calls, bool &retryExact,
                    const Bytes &expected)
    {
        const std::unique_ptr<SessionUnderTest> session = startSession(scenario, path);
        bool reported = false;
        bool saidSaved = false;
        {
            CallFailingIo io(failAt, GetParam());
            try {
                session->open();
                // A question the player is asked (save without a copy?) reports the failure too.
                reported = !session->save();
            } catch (const platform::Exception &error) {
                reported = true;
                saidSaved = error.Message().find("The file was saved") != std::string::npos;
            }
            calls = io.calls();
            if (!reported)
                session->close(); // a close the system refuses is counted while the seam is in place
        }
        if (reported) {
            // Where nobody else reads a held file (Windows), it is let go and picked again.
            if (!othersCanReadAHeldFile())
                session->close();
            lastUnchanged = readFileBytes(path) == scenario.before;
            lastSavedSaidSo = saidSaved && readFileBytes(path) == expected;
            if (!session->isOpen())
                session->open();
            session->save();
            retryExact = readFileBytes(path) == expected;
        }
        return reported;
    }

    bool lastUnchanged = false;
    bool lastSavedSaidSo = false;
};

} // namespace

TEST_P(SaveFaultSweep, EveryFailedCallIsReportedAndLeavesTheFileAsItWas)
{
    const platform::ErrorKind error = GetParam();
    std::printf("\n%-46s %-6s %6s %8s %7s %6s %9s %11s %11s\n", "scenario", "error", "failed", "reported", "exact",
                "silent", "unchanged", "saved, said", "retry exact");
    for (const SaveScenario &scenario : saveScenarios()) {
        const std::string path = folder.path() + scenario.fileName;
        startAfresh(path, scenario.before);
        long calls = 0;
        bool unusedRetry = false;
        ASSERT_FALSE(runSession(scenario, path, 0, calls, unusedRetry, {}));
        const Bytes expected = readFileBytes(path);
        ASSERT_NE(expected, scenario.before);

        Row row;
        for (long failAt = 1;; ++failAt) {
            startAfresh(path, scenario.before);
            long made = 0;
            bool retryExact = false;
            const bool reported = runSession(scenario, path, failAt, made, retryExact, expected);
            if (made < failAt)
                break; // the session ended before call `failAt`: every call has failed once
            ++row.failed;
            if (reported) {
                ++row.reported;
                row.unchanged += lastUnchanged ? 1 : 0;
                row.savedSaidSo += lastSavedSaidSo ? 1 : 0;
                row.retriedExact += retryExact ? 1 : 0;
            } else if (readFileBytes(path) == expected) {
                ++row.exactAnyway;
            } else if (++row.silent == 1) {
                row.firstSilent = "call " + std::to_string(failAt);
            }
        }
        std::printf("%-46s %-6s %6ld %8ld %7ld %6ld %9ld %11ld %11ld\n", scenario.name,
                    error == platform::ErrorKind::NoSpace ? "ENOSPC" : "EIO", row.failed, row.reported, row.exactAnyway,
                    row.silent, row.unchanged, row.savedSaidSo, row.retriedExact);
        SCOPED_TRACE(scenario.name);
        EXPECT_GT(row.failed, 10);
        EXPECT_EQ(row.silent, 0) << row.firstSilent;
        EXPECT_EQ(row.unchanged + row.savedSaidSo, row.reported);
        EXPECT_EQ(row.retriedExact, row.reported);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, SaveFaultSweep,
                         ::testing::Values(platform::ErrorKind::NoSpace, platform::ErrorKind::DeviceError),
                         [](const ::testing::TestParamInfo<platform::ErrorKind> &info) {
                             return std::string(info.param == platform::ErrorKind::NoSpace ? "NoSpace" : "InputOutput");
                         });
