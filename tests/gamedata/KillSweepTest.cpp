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

// A backup copy put back (the restore of the windows and of gamesmith) is a save of the
// whole file in place: the process dies at every call of it, and at every call of the undo
// after each failure; the next open finds the file as it was or as the copy, never a mix.
// The copies: the same size with other bytes, one cut inside a record, one a record longer.
TEST(KillSweep, ARestoreKilledAtAnyCallLeavesTheFileAsItWasOrAsTheCopy)
{
    TempFolder folder;
    const Bytes before = savedGame(100, 6, 0);
    Bytes other = before;
    for (std::size_t i = 100; i < other.size(); i += 97)
        other[i] ^= 0x5A;
    Bytes shorter(before.begin(), before.end() - 700);
    shorter[200] ^= 0xFF;
    const Bytes longer = savedGame(100, 7, 0);
    struct Copy {
        const char *name;
        Bytes bytes;
    };
    const Copy copies[] = {{"restore, same size", other}, {"restore, cut in a record", shorter},
                           {"restore, a record longer", longer}};
    const std::string path = folder.path() + "S.GAM";
    const auto restore = [&](const Bytes &copy, long failAt, long dieAt) {
        CallFailingIo io(failAt, platform::ErrorKind::DeviceError, dieAt);
        bool undid = false;
        try {
            std::unique_ptr<GameFile> file = OpenGameFile(path);
            SlotArray slots{};
            file->ReadCharacterSlots(slots);
            file->WriteWhole(copy);
        } catch (const platform::Exception &error) {
            undid = error.Message().find("left as it was") != std::string::npos ||
                    error.Message().find("could not be put back") != std::string::npos;
        }
        return std::make_pair(io.calls(), undid);
    };
    std::printf("\n%-46s %6s %6s %6s %6s %9s\n", "scenario", "kills", "old", "new", "torn", "put back");
    for (const Copy &copy : copies) {
        SCOPED_TRACE(copy.name);
        const SaveScenario scenario{copy.name, "S.GAM", before, {}};
        startAfresh(path, before);
        const long allCalls = restore(copy.bytes, 0, 0).first;
        ASSERT_EQ(readFileBytes(path), copy.bytes);
        Row row;
        for (long dieAt = 1; dieAt <= allCalls; ++dieAt) {
            startAfresh(path, before);
            restore(copy.bytes, 0, dieAt);
            judge(scenario, path, copy.bytes, "death at call " + std::to_string(dieAt), row);
        }
        for (long failAt = 1; failAt <= allCalls; ++failAt) {
            startAfresh(path, before);
            const auto [calls, undid] = restore(copy.bytes, failAt, 0);
            for (long dieAt = failAt + 1; undid && dieAt <= calls; ++dieAt) {
                startAfresh(path, before);
                restore(copy.bytes, failAt, dieAt);
                judge(scenario, path, copy.bytes,
                      "failure at call " + std::to_string(failAt) + ", death at " + std::to_string(dieAt), row);
            }
        }
        std::printf("%-46s %6ld %6ld %6ld %6ld %9ld\n", copy.name, row.kills, row.old, row.saved, row.torn, row.putBack);
        EXPECT_GT(row.kills, 20);
        // One write puts a copy of the same size in place; a change of size is two steps.
        EXPECT_EQ(row.putBack > 0, copy.bytes.size() != before.size());
        EXPECT_EQ(row.torn, 0) << row.firstTorn;
    }
}
