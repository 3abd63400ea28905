#include "FailingIo.h"
#include "GameFixtures.h"
#include "ScriptedIo.h"
#include "gamedata/GameFile.h"
#include "gamedata/GameFolder.h"
#include "gamedata/SaveJournal.h"
#include "platform/Backups.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

using namespace gamedata;

namespace {

struct BackupCopies : ::testing::Test {
    TempFolder folder;
    std::string path = folder.write("S.GAM", savedGame(100, 3, 0));
    std::string backups = folder.path() + "backups" + platform::PathDelim;

    // Saves the file with record 0's byte 60 set to `mark`; the file's bytes afterwards.
    Bytes saveMarked(int mark, platform::SafetyNet net = platform::SafetyNet::CopyAndJournal)
    {
        {
            SlotArray slots{};
            std::unique_ptr<GameFile> file = OpenGameFile(path);
            file->ReadCharacterSlots(slots);
            slots[0][60] = static_cast<std::uint8_t>(mark);
            file->WriteCharacterSlots(slots, net);
        }
        return readFileBytes(path); // the file let go: Windows lets nobody read a held file
    }
    std::vector<int> marksOfCopies() const
    {
        std::vector<int> marks;
        for (const std::string &copy : platform::BackupCopies(path))
            marks.push_back(readFileBytes(copy)[100 + 60]);
        return marks;
    }
};

constexpr std::int64_t June2026 = 1780315200; // 2026-06-01 12:00:00 UTC

} // namespace

// The number in a copy's name orders the copies: a clock set back (the end of summer
// time, a move west) or far ahead never makes the newest copy look old.
TEST_F(BackupCopies, TheNewestTenByNumberAreKeptWhateverTheClockSays)
{
    folder.write("backups/S.GAM.2030-01-01_00-00-00.bak", bytesOf("an earlier version's copy"));
    folder.write("backups/S.GAM.2030-01-01_00-00-00_2.bak", bytesOf("another"));
    ScriptedIo io;
    const std::int64_t clocks[] = {June2026 + 7200, June2026, June2026 - 86400, 2099999999, June2026 + 1};
    for (int mark = 1; mark <= 13; ++mark) {
        io.clock = clocks[mark % 5];
        saveMarked(mark);
    }
    // Each copy holds the file before its save: the marks 0 (as made) to 12.
    EXPECT_EQ(marksOfCopies(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const std::vector<std::string> copies = platform::BackupCopies(path);
    EXPECT_EQ(copies.front(), backups + "S.GAM.000004.2026-06-01_12-00-01Z.bak");
    EXPECT_EQ(copies.back(), backups + "S.GAM.000013.2036-07-18_13-19-59Z.bak");
}

TEST_F(BackupCopies, WhatAKilledCopyLeftIsDeletedByTheNextCopy)
{
    const std::string dead = folder.write("backups/S.GAM.000001.2026-06-01_12-00-00Z.bak.999999999-0.tmp", {1});
    const std::string otherFile = folder.write("backups/T.GAM.000001.2026-06-01_12-00-00Z.bak.999999999-0.tmp", {1});
    const std::string notACopy = folder.write("backups/S.GAM.notes.999999999-0.tmp", {1});
    saveMarked(1);
    EXPECT_FALSE(fileExists(dead));
    EXPECT_TRUE(fileExists(otherFile));
    EXPECT_TRUE(fileExists(notACopy));
    EXPECT_EQ(platform::BackupCopies(path).size(), 1u);
}

// A save that fails and leaves the file as it was deletes its copy, and only then would
// the oldest copy have gone: the ten copies are the ten from before.
TEST_F(BackupCopies, AFailedSaveTakesItsCopyBackAndKeepsTheOlderOnes)
{
    for (int mark = 1; mark <= 10; ++mark)
        saveMarked(mark);
    const std::vector<std::string> copies = platform::BackupCopies(path);
    const Bytes held = readFileBytes(path);
    {
        FailingIo io(FailingIo::What::FirstFlushInPlace, 0, platform::ErrorKind::NoSpace);
        EXPECT_THROW(saveMarked(99), platform::EWriteError);
    }
    EXPECT_EQ(readFileBytes(path), held);
    EXPECT_EQ(platform::BackupCopies(path), copies);
    EXPECT_EQ(filesIn(backups).size(), 10u);
}

// Neither a copy nor a journal can be made beside a file in a folder the user may not
// write: one question with both reasons, then, if the player says so, the save in place.
TEST_F(BackupCopies, AFolderWithoutWriteRightsAsksOnceAndSavesInPlace)
{
    const std::string journal = JournalPath(path);
    const Bytes held = readFileBytes(path);
    ScriptedIo io;
    io.refuseMaking = [&](const std::string &name) { return name.rfind(folder.path(), 0) == 0; };
    const std::string denied = textOf(platform::ErrorKind::Other);
    try {
        saveMarked(7);
        ADD_FAILURE() << "no error";
    } catch (const platform::ENoSafetyNet &error) {
        EXPECT_EQ(error.Message(), "No backup copy and no rollback journal can be made (Cannot create folder \"" +
                                       backups + "\". " + denied + "; Cannot create file \"" + journal + "\". " +
                                       denied + ")");
    }
    EXPECT_EQ(readFileBytes(path), held);
    const Bytes saved = saveMarked(7, platform::SafetyNet::Nothing);
    ASSERT_EQ(saved.size(), held.size());
    EXPECT_EQ(saved[100 + 60], 7);
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"S.GAM"});
}

// A backups folder that cannot be listed gives no copy: a copy numbered without the older
// ones could pass for the oldest and be pruned first. The player is asked, as for any copy
// that cannot be made; the copies there stay as they were.
TEST_F(BackupCopies, AFolderThatCannotBeListedGetsNoCopyAndTheSaveAsks)
{
    const int original = readFileBytes(path)[100 + 60];
    saveMarked(1);
    const Bytes before = readFileBytes(path);
    ScriptedIo io;
    io.refuseListing = [&](const std::string &listed) { return listed == backups; };
    try {
        saveMarked(2);
        ADD_FAILURE() << "no error";
    } catch (const platform::EBackupFailed &error) {
        EXPECT_EQ(error.Message(), "No backup copy could be made (Cannot read folder \"" + backups + "\")");
    }
    EXPECT_EQ(readFileBytes(path), before);
    EXPECT_EQ(saveMarked(2, platform::SafetyNet::JournalOnly)[100 + 60], 2);
    io.refuseListing = nullptr;
    EXPECT_EQ(marksOfCopies(), std::vector<int>{original}); // the first save's copy alone
    EXPECT_EQ(ListGameFiles(folder.path()), std::vector<std::string>{"S.GAM"});
    io.refuseListing = [](const std::string &) { return true; };
    EXPECT_TRUE(ListGameFiles(folder.path()).empty()); // an unreadable game folder lists nothing
}

// Numbers are 64-bit values of any length: a copy numbered past 18 digits is listed and
// numbered above, and one that cannot be numbered further stops the save before its first
// byte with a message (never a copy that is neither listed nor pruned).
TEST_F(BackupCopies, NumbersOfAnyLengthAreListedAndTheLastNumberStopsTheCopyWithAMessage)
{
    folder.write("backups/S.GAM.999999999999999999.2026-06-01_12-00-00Z.bak", savedGame(100, 3, 0));
    saveMarked(1);
    const std::vector<std::string> copies = platform::BackupCopies(path);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies.back().find("S.GAM.1000000000000000000."), std::string::npos) << copies.back();

    folder.write("backups/S.GAM.18446744073709551615.2026-06-01_12-00-00Z.bak", {1});
    const std::string last = backups + "S.GAM.18446744073709551615.2026-06-01_12-00-00Z.bak";
    const Bytes held = readFileBytes(path);
    try {
        saveMarked(2);
        ADD_FAILURE() << "no error";
    } catch (const platform::EBackupFailed &error) {
        EXPECT_EQ(error.Message(),
                  "No backup copy could be made (The copy \"" + last +
                      "\" has the highest number a copy can have; move it out of the folder to go on)");
    }
    EXPECT_EQ(readFileBytes(path), held);
    EXPECT_EQ(platform::BackupCopies(path).size(), 3u);
}
