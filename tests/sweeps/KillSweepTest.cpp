// The process dies at every system call of an open, read, edit and save in turn, and
// at every call of the undo that follows each failure a save undoes: from that call on
// nothing the process asks for happens any more (CallFailingIo's dieAt), as when it is
// killed. The next open must leave the file byte for byte as it was before the save or
// as the save makes it, never a mix, and leave no journal behind. Prints one table row
// per scenario: kills, old, new, torn, and how often the open said it put a save back.
// An open that finds nothing to undo (the save had not begun writing, or had finished)
// deletes the journal without a word.
#include "CallFailingIo.h"
#include "SaveScenarios.h"
#include "TempFolder.h"
#include "gamedata/GameFile.h"
#include "gamedata/SaveJournal.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace gamedata;

namespace {

struct Row {
    long kills = 0;
    long old = 0;
    long saved = 0;
    long torn = 0;
    long putBack = 0; // opens that said they put the file back
    std::string firstTorn;
};

struct SessionRun {
    long calls = 0;     // the calls the session made, the dead ones included
    bool undid = false; // the save failed and reported its undo
};

// One session: call `failAt` fails, and the process dies at call `dieAt` (0: never).
SessionRun runSession(const SaveScenario &scenario, const std::string &path, long failAt, long dieAt)
{
    SessionRun run;
    CallFailingIo io(failAt, platform::ErrorKind::DeviceError, dieAt);
    try {
        const std::unique_ptr<SessionUnderTest> session = startSession(scenario, path);
        session->open();
        session->save();
    } catch (const platform::Exception &error) {
        const std::string message = error.Message();
        run.undid = message.find("left as it was") != std::string::npos ||
                    message.find("could not be put back") != std::string::npos;
    }
    run.calls = io.calls();
    return run;
}

// The next start of a program: opening the file finishes what the dead one left.
void judge(const SaveScenario &scenario, const std::string &path, const Bytes &expected, const std::string &where,
           Row &row)
{
    ++row.kills;
    std::unique_ptr<GameFile> file = OpenGameFile(path);
    row.putBack += file->RecoveredUnfinishedSave() ? 1 : 0;
    // Every state a save leaves is one its journal proves: none is set aside or left alone.
    if (!file->RecoveredUnfinishedSave()) {
        EXPECT_EQ(file->OpeningNotice().Text(), "") << where;
    }
    file.reset();
    const Bytes now = readFileBytes(path);
    if (now == scenario.before)
        ++row.old;
    else if (now == expected)
        ++row.saved;
    else if (++row.torn == 1)
        row.firstTorn = where;
    EXPECT_FALSE(fileExists(JournalPath(path))) << where;
}

} // namespace

TEST(KillSweep, AfterADeathAtAnyCallOfASaveOrItsUndoTheFileIsOldOrNewNeverAMix)
{
    TempFolder folder;
    std::printf("\n%-46s %6s %6s %6s %6s %9s\n", "scenario", "kills", "old", "new", "torn", "put back");
    long putBack = 0;
    for (const SaveScenario &scenario : saveScenarios()) {
        const std::string path = folder.path() + scenario.fileName;
        startAfresh(path, scenario.before);
        const long allCalls = runSession(scenario, path, 0, 0).calls;
        const Bytes expected = readFileBytes(path);
        ASSERT_NE(expected, scenario.before);

        Row row;
        for (long dieAt = 1; dieAt <= allCalls; ++dieAt) {
            startAfresh(path, scenario.before);
            runSession(scenario, path, 0, dieAt);
            judge(scenario, path, expected, "death at call " + std::to_string(dieAt), row);
        }
        for (long failAt = 1; failAt <= allCalls; ++failAt) {
            startAfresh(path, scenario.before);
            const SessionRun failed = runSession(scenario, path, failAt, 0);
            for (long dieAt = failAt + 1; failed.undid && dieAt <= failed.calls; ++dieAt) {
                startAfresh(path, scenario.before);
                runSession(scenario, path, failAt, dieAt);
                judge(scenario, path, expected,
                      "failure at call " + std::to_string(failAt) + ", death at " + std::to_string(dieAt), row);
            }
        }
        std::printf("%-46s %6ld %6ld %6ld %6ld %9ld\n", scenario.name, row.kills, row.old, row.saved, row.torn,
                    row.putBack);
        SCOPED_TRACE(scenario.name);
        EXPECT_GT(row.kills, 30);
        EXPECT_EQ(row.torn, 0) << row.firstTorn;
        putBack += row.putBack;
    }
    // A save that writes one name in one call leaves no state between; the others do.
    EXPECT_GT(putBack, 0);
}
