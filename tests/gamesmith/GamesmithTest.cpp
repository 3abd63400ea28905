// The command line run in the test's own process: what each command prints, and the bytes
// it leaves on disk.
#include "GameFixtures.h"
#include "TempFolder.h"
#include "gamedata/CharacterRecord.h"
#include "gamesmith/pictures/Portrait.h"
#include "picture/BmpWriter.h"
#include "platform/Backups.h"
#include "platform/FileStream.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace gamedata;

namespace {

// What one run leaves behind. The results and the messages are kept apart, so that a test can feed
// `out` to another command as a document or a picture without any message mixed into it.
struct Outcome {
    int status;
    std::string out;
    std::string told;
};

// Runs gamesmith with `arguments`, `input` as its standard input.
Outcome gamesmith(std::vector<std::string> arguments, const std::string &input = {})
{
    // Tests write their arguments from the command word on. An empty list thus becomes a run with
    // the program name alone, which is one of the usage errors tested below.
    arguments.insert(arguments.begin(), "gamesmith");
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream told;
    const int status = gamesmith::Run(arguments, {in, out, told});
    return {status, out.str(), told.str()};
}

bool hasBackups(const std::string &path)
{
    // A save that wrote the same bytes again would pass a comparison of the file's contents. The
    // absence of a copy shows that no save took place at all, so tests of refusals check both.
    return !platform::BackupCopies(path).empty();
}

// Members are initialised in the order they are declared: the folder must exist before the paths
// are made in it, and each set of bytes before the file written from it. GoogleTest builds a new
// fixture for every test, so each one starts with unedited files and no backup copies.
class Gamesmith : public ::testing::Test {
protected:
    TempFolder folder;
    // Stays as written while the file on disk is edited, so it serves as the expected content
    // after a refusal and as the starting point for the expected bytes after an edit.
    const Bytes game = savedGame(100, 3);
    std::string gamePath = folder.write("GAME1.GAM", game);
    const Bytes hero = characterRecord(5, "HERO");
    std::string heroPath = folder.write("HERO.CHR", hero);

    // Position in the saved game of a field of one record. Slots count from 0 here but from 1 on
    // the command line, so "--slot 2" goes with at(1, ...), which is 100 + RecordSize + the
    // field's offset. The 100 must stay equal to the first argument of savedGame above.
    static std::size_t at(int slot, Field field)
    {
        return 100 + static_cast<std::size_t>(slot) * RecordSize + field.Offset;
    }
};

TEST_F(Gamesmith, ShowPrintsEveryCharacterWithItsValues)
{
    const Outcome shown = gamesmith({"show", gamePath});
    EXPECT_EQ(shown.status, gamesmith::Done) << shown.told;
    EXPECT_NE(shown.out.find("GAME1.GAM: saved game, first record at byte 100, 3 characters"), std::string::npos)
        << shown.out;
    // The second record is cut out of the fixture's bytes and its values are read from there, so
    // the expected line follows whatever savedGame puts in.
    const CharacterRecord record = [&] {
        CharacterRecord r{};
        std::copy_n(game.begin() + 100 + RecordSize, RecordSize, r.begin());
        return r;
    }();
    char line[64];
    std::snprintf(line, sizeof line, "  CR %3u %3u", GetValue(record, AttributeFirst(0)),
                  GetValue(record, AttributeSecond(0)));
    // The text looked for spans two lines: the first attribute must stand directly under the
    // heading of its own slot, not just somewhere in the output.
    EXPECT_NE(shown.out.find("Slot 2: НЕRО1 (list name НЕRО1)\n" + std::string(line)), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.find("Slot 4"), std::string::npos);
}

// Whatever the file, the document show --json prints, applied again, changes nothing: no
// byte, no backup copy, not even a record cut short by the file's end made whole.
TEST_F(Gamesmith, ApplyingWhatShowPrintedWritesNothing)
{
    Bytes cut = savedGame(100, 7, 0);
    cut.resize(cut.size() - 600);
    // The name holds bytes above ASCII, a control byte, a quote and a backslash. All of them must
    // come through the JSON text and back unchanged, or apply would see a new name and save.
    Bytes shortHero = characterRecord(2, "\x80\xff\x01\"\\");
    shortHero.resize(1000);
    Bytes oddName = characterRecord(3, "X");
    putBytes(oddName, HeroName.Offset, {'A', 0, 'B', 'C'}); // bytes after the name's end
    for (const auto &[name, bytes] : std::vector<std::pair<std::string, Bytes>>{{"SEVEN.GAM", savedGame(100, 7, 0)},
                                                                                {"CUT.GAM", cut},
                                                                                {"SHORT.CHR", shortHero},
                                                                                {"ODD.CHR", oddName},
                                                                                {"NONE.GAM", savedGame(100, 0, 10)}}) {
        SCOPED_TRACE(name);
        const std::string path = folder.write(name, bytes);
        const Outcome shown = gamesmith({"show", path, "--json"});
        ASSERT_EQ(shown.status, gamesmith::Done) << shown.told;
        const std::string document = folder.write(name + ".json", Bytes(shown.out.begin(), shown.out.end()));
        // Both runs, one reading the document from a file and one from standard input, are
        // finished before the loop body starts. The comparison of bytes after the loop therefore
        // covers the two together.
        for (const Outcome &applied :
             {gamesmith({"apply", path, document}), gamesmith({"apply", path, "-"}, shown.out)}) {
            EXPECT_EQ(applied.status, gamesmith::Done) << applied.told;
            EXPECT_NE(applied.told.find("Nothing to change"), std::string::npos);
        }
        EXPECT_EQ(readFileBytes(path), bytes);
        EXPECT_FALSE(hasBackups(path));
    }
}

// (The game's encoding shows the Latin letters it shares with Cyrillic as Cyrillic: "HERO"
// reads "НЕRО".)

// Each option of set lands in its field's bytes, and no other byte of the file changes.
TEST_F(Gamesmith, EachSetLandsAtItsOffsetAndNothingElseChanges)
{
    struct Case {
        std::vector<std::string> options;
        std::size_t offset;
        Bytes bytes;
    };
    // The numbers are stored low byte first. 300 is 256 + 44, so one byte keeps 44; 70000 is 65536
    // + 4464, and 4464 is 0x1170, stored as 0x70, 0x11; 513 is 0x0201, stored as 1, 2. The key
    // "vi2" and the value 0xfe show that small letters and hexadecimal are taken. The last name
    // has exactly 16 letters, the most that fit.
    const Case cases[] = {
        {{"--slot", "2", "--value", "CR1=7"}, at(1, AttributeFirst(0)), {7}},
        {{"--slot", "3", "--value", "vi2=0xfe"}, at(2, AttributeSecond(13)), {0xfe}},
        {{"--slot", "1", "--value", "ST1=300"}, at(0, AttributeFirst(6)), {44}}, // wraps as the window does
        {{"--slot", "1", "--lp", "65535,2"}, at(0, LP1), {0xff, 0xff, 2, 0}},
        {{"--slot", "2", "--ap", "70000,0"}, at(1, AP1), {0x70, 0x11, 0, 0}},
        {{"--slot", "1", "--value", "AP2=513"}, at(0, AP2), {1, 2}},
        {{"--slot", "3", "--name", "ZED"}, at(2, HeroName), nameField("ZED")},
        {{"--slot", "1", "--name", "ABCDEFGHIJKLMNOP"}, at(0, HeroName), nameField("ABCDEFGHIJKLMNOP")},
    };
    for (const Case &c : cases) {
        // Index 3 is the value of the option under test, behind "--slot", its number and the
        // option's name. A new case needs at least these four entries.
        SCOPED_TRACE(c.options[3]);
        // Puts the original bytes back, since `expected` is built from them with this case's edit
        // alone. Without it the edits of earlier cases would still be in the file.
        writeFileBytes(gamePath, game);
        std::vector<std::string> arguments{"set", gamePath};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Outcome set = gamesmith(arguments);
        ASSERT_EQ(set.status, gamesmith::Done) << set.told;
        Bytes expected = game;
        putBytes(expected, c.offset, c.bytes);
        EXPECT_EQ(readFileBytes(gamePath), expected);
        EXPECT_TRUE(hasBackups(gamePath));
    }
}

TEST_F(Gamesmith, AValueTooLargeForItsFieldIsSavedWrappedAndTold)
{
    const Outcome set = gamesmith({"set", heroPath, "--slot", "1", "--value", "CR1=300", "--lp", "70000,1"});
    EXPECT_EQ(set.status, gamesmith::Done);
    // rfind with position 0 finds the text only at the very start, so this is a test for a prefix;
    // the path behind "Saved" is left out of it. One message comes for each value that does not
    // fit, in the order given: 300 - 256 = 44 and 70000 - 65536 = 4464. The 1 in "70000,1" fits
    // and is not mentioned.
    EXPECT_EQ(set.told.rfind(
                  "gamesmith: CR1: 300 does not fit the field (0 to 255); 44 is saved, as the window saves it\n"
                  "gamesmith: LP1: 70000 does not fit the field (0 to 65535); 4464 is saved, as the window saves it\n"
                  "Saved \"",
                  0),
              0u)
        << set.told;
    EXPECT_EQ(readFileBytes(heroPath)[AttributeFirst(0).Offset], 44);
}

// A refusal ends with status 1, says why in the windows' words, and writes nothing.
TEST_F(Gamesmith, RefusedEditsExitOneAndWriteNothing)
{
    struct Case {
        const char *what;
        std::vector<std::string> arguments;
        const char *says;
    };
    // The first name has 17 letters, one more than fits. In the second only the letters that
    // cannot be stored are listed, not the "ric" between them. Slot 4 is the first one without a
    // character in this game of three.
    const Case cases[] = {
        {"name over 16 bytes", {"set", gamePath, "--slot", "1", "--name", "ABCDEFGHIJKLMNOPQ"}, "at most 16 fit"},
        {"letters the game lacks", {"set", gamePath, "--slot", "1", "--name", "Éric 日本"}, "cannot store: É, 日, 本."},
        {"slot without a character", {"set", gamePath, "--slot", "4", "--value", "CR1=1"}, "no character in slot 4"},
        {"missing file", {"set", folder.path() + "NO.GAM", "--slot", "1", "--value", "CR1=1"}, "Cannot open file"},
        {"picture that is the game file",
         {"portrait", gamePath, "--slot", "1", "--import", gamePath},
         "game file itself"},
        {"restore of no copy", {"restore", gamePath, "7"}, "not a backup copy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome refused = gamesmith(c.arguments);
        EXPECT_EQ(refused.status, gamesmith::Failed);
        EXPECT_NE(refused.told.find(c.says), std::string::npos) << refused.told;
        // The reason goes to the messages alone, so a program that reads the standard output of a
        // refused command gets nothing.
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(readFileBytes(gamePath), game);
        EXPECT_FALSE(hasBackups(gamePath));
    }
}

TEST_F(Gamesmith, AFileInUseIsRefusedWithTheWindowsMessage)
{
    {
        // The holder and the command run in one process, so the refusal must also meet a second
        // open from the same process; a lock that only keeps other processes out would let this
        // edit through. The inner braces end the holder's life before the file is read below.
        platform::TFileStream holder(gamePath, platform::fmOpenReadWrite);
        const Outcome refused = gamesmith({"set", gamePath, "--slot", "1", "--value", "CR1=1"});
        EXPECT_EQ(refused.status, gamesmith::Failed);
        EXPECT_NE(refused.told.find("The file is in use by another program"), std::string::npos) << refused.told;
    }
    EXPECT_EQ(readFileBytes(gamePath), game); // read once it is let go: Windows lets nobody read it while held
}

TEST_F(Gamesmith, HelpAndVersionEndWell)
{
    const Outcome help = gamesmith({"--help"});
    EXPECT_EQ(help.status, gamesmith::Done);
    EXPECT_EQ(help.out.rfind("Usage: gamesmith COMMAND ...\n", 0), 0u) << help.out;
    // Each command must head a line of its own, indented by two spaces and followed by FILE. A
    // mention of the word within a sentence does not count.
    for (const char *command : {"show", "set", "apply", "diff", "portrait", "backups", "restore"})
        EXPECT_NE(help.out.find("\n  " + std::string(command) + " FILE"), std::string::npos) << command;
    // SMITH_VERSION is joined to its neighbours by the compiler, so it has to be defined as a
    // string literal.
    EXPECT_EQ(gamesmith({"--version"}).out, "gamesmith " SMITH_VERSION "\n");
}

// A command line or document that cannot be used ends with status 2 before any file is touched.
TEST_F(Gamesmith, UsageErrorsExitTwoAndWriteNothing)
{
    const std::string notJson = folder.write("bad.json", bytesOf("{\"characters\": [}"));
    // "CR" stands directly in the character here; the valid place is inside "attributes", as in
    // the document with the negative value below.
    const std::string unknownKey = folder.write("key.json", bytesOf(R"({"characters": [{"slot": 1, "CR": [1, 2]}]})"));
    const std::string badIndex =
        folder.write("index.json", bytesOf(R"({"characters": [{"slot": 1, "portrait": [256]}]})"));
    // Two objects name the same slot. This is a different fault from a key given twice within one
    // object, which has its own test.
    const std::string twice = folder.write("twice.json", bytesOf(R"({"characters": [{"slot": 1}, {"slot": 1}]})"));
    const std::string negative =
        folder.write("neg.json", bytesOf(R"({"characters": [{"slot": 1, "attributes": {"CR": [-1, 2]}}]})"));
    // Slot 8 is refused by its number alone, while slot 4 in the test above ends with Failed
    // because the file has to be read to know that it is absent. 4294967296 is 2 to the power of
    // 32, one more than an unsigned 32-bit number holds, and is refused, where a smaller value
    // such as 300 is wrapped and told. The option --keep-pixel-values belongs to an import, so it
    // is an error beside --export.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frob", gamePath},
        {"show"},
        {"show", gamePath, "--slot", "1"},
        {"show", folder.path() + "notes.txt"},
        {"set", gamePath, "--value", "CR1=1"},
        {"set", gamePath, "--slot", "8", "--value", "CR1=1"},
        {"set", gamePath, "--slot", "1"},
        {"set", gamePath, "--slot", "1", "--value", "XY1=1"},
        {"set", gamePath, "--slot", "1", "--value", "CR3=1"},
        {"set", gamePath, "--slot", "1", "--value", "CR1=-1"},
        {"set", gamePath, "--slot", "1", "--value", "CR1=4294967296"},
        {"set", gamePath, "--slot", "1", "--lp", "5"},
        {"portrait", gamePath, "--slot", "1"},
        {"portrait", gamePath, "--slot", "1", "--export", "a.bmp", "--keep-pixel-values"},
        {"apply", gamePath, notJson},
        {"apply", gamePath, unknownKey},
        {"apply", gamePath, badIndex},
        {"apply", gamePath, twice},
        {"apply", gamePath, negative},
        {"diff", folder.path() + "a.txt", folder.path() + "b.txt"},
    };
    for (const std::vector<std::string> &arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const Outcome refused = gamesmith(arguments);
        EXPECT_EQ(refused.status, gamesmith::UsageError) << refused.told;
        EXPECT_EQ(refused.told.rfind("gamesmith: ", 0), 0u) << refused.told;
        EXPECT_EQ(readFileBytes(gamePath), game);
    }
    // One check after the loop is enough: a copy left by any of the cases would still be there.
    EXPECT_FALSE(hasBackups(gamePath));
}

// Only the keys a document gives change, all in one save; when any part is refused,
// nothing is written.
TEST_F(Gamesmith, ApplyChangesOnlyTheKeysGivenAndNothingWhenAnyPartIsRefused)
{
    // The null leaves the first WD value as it is and only the second becomes 9. Slot 2 is not
    // named at all and must keep every byte. The raw string is broken off to let the lambda write
    // the 1024 portrait values in place.
    const std::string edits = folder.write("edits.json", bytesOf(R"({"kind": "saved game", "characters": [
        {"slot": 1, "name": "ANNA", "attributes": {"WD": [null, 9]}},
        {"slot": 3, "LP": [1, 2], "portrait": [)" + [] {
                                               std::string pixels;
                                               // The values run from 0 to 255 four times over, so
                                               // every byte value occurs in the portrait. The comma
                                               // goes before each number but the first, as JSON
                                               // allows none at the end of a list.
                                               for (int i = 0; i < 1024; ++i)
                                                   pixels += (i ? "," : "") + std::to_string(i % 256);
                                               return pixels;
                                           }() + "]}]}"));
    const Outcome applied = gamesmith({"apply", gamePath, edits});
    ASSERT_EQ(applied.status, gamesmith::Done) << applied.told;
    // Built from the original bytes and the edits of all the slots, then used again below: the
    // refusals must leave the file as this first apply made it, not as the fixture wrote it.
    Bytes expected = game;
    putBytes(expected, at(0, HeroName), nameField("ANNA"));
    putBytes(expected, at(0, AttributeSecond(1)), {9});
    putBytes(expected, at(2, LP1), {1, 0, 2, 0});
    for (std::size_t i = 0; i < 1024; ++i)
        expected[at(2, Portrait) + i] = static_cast<std::uint8_t>(i % 256);
    EXPECT_EQ(readFileBytes(gamePath), expected);
    EXPECT_EQ(platform::BackupCopies(gamePath).size(), 1u); // one save

    struct Case {
        const char *what;
        const char *document;
    };
    // In the first two a good edit of slot 1 comes before a bad one, so "BOB" would be in the file
    // if edits were written one at a time. In the others the kind, the offset of the first record
    // and the list name are conditions, not edits: they must agree with the file, which is a saved
    // game with its first record at byte 100.
    const Case refusals[] = {
        {"a later name too long",
         R"({"characters": [{"slot": 1, "name": "BOB"}, {"slot": 2, "name": "ABCDEFGHIJKLMNOPQRS"}]})"},
        {"a later slot absent", R"({"characters": [{"slot": 1, "name": "BOB"}, {"slot": 6, "name": "X"}]})"},
        {"another kind", R"({"kind": "character file", "characters": [{"slot": 1, "name": "BOB"}]})"},
        {"another layout", R"({"firstRecordOffset": 64, "characters": [{"slot": 1, "name": "BOB"}]})"},
        {"another list name", R"({"characters": [{"slot": 1, "listName": "OTHER", "name": "BOB"}]})"},
    };
    for (const Case &c : refusals) {
        SCOPED_TRACE(c.what);
        const Outcome refused = gamesmith({"apply", gamePath, folder.write("refused.json", bytesOf(c.document))});
        // These documents are well formed and only do not suit this file, hence Failed and not
        // UsageError.
        EXPECT_EQ(refused.status, gamesmith::Failed) << refused.told;
        EXPECT_EQ(readFileBytes(gamePath), expected);
    }
    // Still the one copy of the successful apply: none of the refusals got as far as making
    // another.
    EXPECT_EQ(platform::BackupCopies(gamePath).size(), 1u);
}

// diff of a file and the copy its save made names exactly the fields edited, with their values.
TEST_F(Gamesmith, DiffOfAFileAndItsBackupNamesTheEditedFields)
{
    ASSERT_EQ(gamesmith({"set", gamePath, "--slot", "2", "--name", "BOB", "--value", "CU1=1", "--ap", "3,4"}).status,
              gamesmith::Done);
    const std::vector<std::string> copies = platform::BackupCopies(gamePath);
    ASSERT_EQ(copies.size(), 1u);
    // The old values come from the fixture's bytes, not from the backup copy, so a copy that was
    // made after the edit instead of before it would be noticed. The field {0, 0} makes at()
    // return the start of the record.
    const CharacterRecord before = [&] {
        CharacterRecord r{};
        std::copy_n(game.begin() + static_cast<std::ptrdiff_t>(at(1, {0, 0})), RecordSize, r.begin());
        return r;
    }();
    // The older file comes first, as the arrows in the output lead from the first file to the
    // second.
    const Outcome diff = gamesmith({"diff", copies[0], gamePath});
    EXPECT_EQ(diff.status, gamesmith::Differ) << diff.told;
    // The heading carries the name from the second file. Attributes are printed in pairs: only CU1
    // was set, yet the line shows both values on each side, the second one unchanged. Fields that
    // were not edited have no line.
    EXPECT_EQ(
        diff.out,
        "Slot 2, ВОВ:\n  name: \"НЕRО1\" -> \"ВОВ\"\n  CU: " + std::to_string(GetValue(before, AttributeFirst(12))) +
            " " + std::to_string(GetValue(before, AttributeSecond(12))) + " -> 1 " +
            std::to_string(GetValue(before, AttributeSecond(12))) + "\n  AP: " + std::to_string(GetValue(before, AP1)) +
            " " + std::to_string(GetValue(before, AP2)) + " -> 3 4\n");
    const Outcome same = gamesmith({"diff", gamePath, gamePath});
    EXPECT_EQ(same.status, gamesmith::Done);
    EXPECT_EQ(same.out, "No differences.\n");
    // Trouble is 2, as cmp says it: never taken for "different".
    EXPECT_EQ(gamesmith({"diff", gamePath, heroPath}).status, gamesmith::UsageError);
    // The missing file ends with UsageError here, where set ends with Failed for the same trouble,
    // since diff keeps the lower codes for its two answers.
    const Outcome missing = gamesmith({"diff", gamePath, folder.path() + "NONE.GAM"});
    EXPECT_EQ(missing.status, gamesmith::UsageError);
    EXPECT_NE(missing.told.find("NONE.GAM"), std::string::npos) << missing.told;
}

TEST_F(Gamesmith, RestorePutsACopyBackByNumberAndKeepsWhatItReplaced)
{
    ASSERT_EQ(gamesmith({"set", gamePath, "--slot", "1", "--value", "CR1=1"}).status, gamesmith::Done);
    const Bytes edited = readFileBytes(gamePath);
    const Outcome listed = gamesmith({"backups", gamePath});
    EXPECT_NE(listed.out.find("No. 1, "), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("  Slot 1, НЕRО0: CR\n"), std::string::npos) << listed.out;

    const Outcome restored = gamesmith({"restore", gamePath, "1"});
    EXPECT_EQ(restored.status, gamesmith::Done) << restored.told;
    EXPECT_EQ(readFileBytes(gamePath), game);
    // The first copy came from the edit and the second from the restore, which saves what it is
    // about to replace. The newest copy is last, so back() holds the edited bytes and the restore
    // can itself be undone.
    const std::vector<std::string> copies = platform::BackupCopies(gamePath);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(readFileBytes(copies.back()), edited);
    // By its path too: back to the edit.
    EXPECT_EQ(gamesmith({"restore", gamePath, copies.back()}).status, gamesmith::Done);
    EXPECT_EQ(readFileBytes(gamePath), edited);
}

TEST_F(Gamesmith, APortraitGoesOutAsTheWindowsBmpAndComesBackTheSame)
{
    const std::string picture = folder.path() + "hero.bmp";
    ASSERT_EQ(gamesmith({"portrait", heroPath, "--slot", "1", "--export", picture}).status, gamesmith::Done);
    const Bytes bmp = readFileBytes(picture);
    // 14 bytes of file header, 40 of picture header, 256 colours of 4 bytes and 32 x 32 pixels of
    // one byte: 54 + 1024 + 1024 = 2102. A row of 32 bytes is already a multiple of four, so no
    // padding is added.
    ASSERT_EQ(bmp.size(), 2102u);
    // The record and the BMP hold their rows in opposite order: the first 32 bytes of the portrait
    // are the last 32 of the file. The import below has to turn them round again to give the same
    // record.
    EXPECT_EQ(Bytes(bmp.end() - 32, bmp.end()),
              Bytes(hero.begin() + Portrait.Offset, hero.begin() + Portrait.Offset + 32))
        << "the bottom row comes last";
    // Into another character: its portrait becomes this one's, byte for byte.
    const Outcome imported = gamesmith({"portrait", gamePath, "--slot", "2", "--import", picture});
    ASSERT_EQ(imported.status, gamesmith::Done) << imported.told;
    Bytes expected = game;
    putBytes(expected, at(1, Portrait), Bytes(hero.begin() + Portrait.Offset, hero.begin() + Portrait.Offset + 1024));
    EXPECT_EQ(readFileBytes(gamePath), expected);

    // "-" is the standard output for an export and the standard input for an import.
    const Outcome piped = gamesmith({"portrait", heroPath, "--slot", "1", "--export", "-"});
    EXPECT_EQ(piped.status, gamesmith::Done) << piped.told;
    EXPECT_EQ(Bytes(piped.out.begin(), piped.out.end()), bmp);
    // A "-" taken for a name would have left a file of that name in the working directory.
    EXPECT_FALSE(fileExists("-"));
    const Outcome fromPipe = gamesmith({"portrait", gamePath, "--slot", "3", "--import", "-"}, piped.out);
    ASSERT_EQ(fromPipe.status, gamesmith::Done) << fromPipe.told;
    // `expected` still holds the portrait imported into slot 2, so this also shows that the second
    // import leaves the first one alone.
    putBytes(expected, at(2, Portrait), Bytes(hero.begin() + Portrait.Offset, hero.begin() + Portrait.Offset + 1024));
    EXPECT_EQ(readFileBytes(gamePath), expected);
}

// An 8-bit picture in other colours: matched to the palette (and told), or its own values kept.
TEST_F(Gamesmith, APictureInOtherColoursIsMatchedUnlessItsValuesAreKept)
{
    QImage image(32, 32, QImage::Format_Indexed8);
    // Entry 7 is nearly white and the other 255 are one dark colour. Since the picture is filled
    // with 7, its colour and its stored value lead to different results, which lets the two
    // imports below be told apart.
    QList<QRgb> colours(256, qRgb(1, 2, 3));
    colours[7] = qRgb(250, 250, 250);
    image.setColorTable(colours);
    image.fill(7);
    const QByteArray encoded = picture::encodeIndexed8Bmp(image);
    const std::string path = folder.write("white.bmp", Bytes(encoded.begin(), encoded.end()));

    const Outcome matched = gamesmith({"portrait", heroPath, "--slot", "1", "--import", path});
    ASSERT_EQ(matched.status, gamesmith::Done) << matched.told;
    EXPECT_NE(matched.told.find("not the game's palette"), std::string::npos);
    // The picture has a single colour, so its first pixel can stand for the whole portrait.
    const std::uint8_t white = readFileBytes(heroPath)[Portrait.Offset];
    EXPECT_NE(white, 7);

    const Outcome kept = gamesmith({"portrait", heroPath, "--slot", "1", "--import", path, "--keep-pixel-values"});
    ASSERT_EQ(kept.status, gamesmith::Done) << kept.told;
    const Bytes now = readFileBytes(heroPath);
    // With the option the stored values go in as they are: 1024 times 7, whatever colour the game
    // gives that number.
    EXPECT_EQ(Bytes(now.begin() + Portrait.Offset, now.begin() + Portrait.Offset + 1024), Bytes(1024, 7));
}

// What gamesmith says, in the language asked for: whole sentences of that language around
// the file's names and numbers; the data keys and the JSON stay as they are.
TEST_F(Gamesmith, ItSpeaksRussianWhenAskedAndRefusesALanguageItHasNot)
{
    using gamesmith::Done, gamesmith::Failed, gamesmith::UsageError;
    const Outcome shown = gamesmith({"show", gamePath, "--language", "ru"});
    EXPECT_EQ(shown.status, Done) << shown.told;
    EXPECT_NE(shown.out.find("GAME1.GAM: сохранённая игра, первая запись с байта 100, персонажей: 3"),
              std::string::npos)
        << shown.out;
    const Outcome refused = gamesmith({"set", gamePath, "--slot", "1", "--name", "Éric 日本", "--language", "ru"});
    EXPECT_EQ(refused.status, Failed);
    EXPECT_EQ(refused.told, "gamesmith: Буквы É, 日, 本 игра сохранить не может: имя не принято.\n");
    // A value that wraps brings both kinds of message, the warning and the line about the save, so
    // one run checks the two in Russian.
    const Outcome saved = gamesmith({"set", gamePath, "--slot", "1", "--value", "CR1=300", "--language", "ru"});
    EXPECT_EQ(saved.status, Done);
    EXPECT_EQ(saved.told, "gamesmith: CR1: 300 не помещается в поле (от 0 до 255); сохранено 44, как сохраняет окно\n"
                          "Сохранено: \"" +
                              gamePath + "\".\n");
    // Programs read this output, and apply takes it back in, so it must not depend on the
    // language.
    EXPECT_EQ(gamesmith({"show", gamePath, "--json", "--language", "ru"}).out,
              gamesmith({"show", gamePath, "--json"}).out);
    const Outcome unknown = gamesmith({"show", gamePath, "--language", "de"});
    EXPECT_EQ(unknown.status, UsageError);
    EXPECT_EQ(unknown.told, "gamesmith: Unknown language: de (en or ru)\n");
    // The next run without --language speaks as the program does by default again.
    EXPECT_EQ(gamesmith({"show", heroPath}).out.rfind("HERO.CHR: character file, 1 character\n", 0), 0u);
}

// No journal can be made (a folder holds its name): without --no-journal nothing is saved and
// the message names the option; with it the save goes on with its backup copy.
TEST_F(Gamesmith, NoPlaceForTheJournalSavesOnlyWithNoJournal)
{
    // The folder takes the very name the journal would have, so creating the journal fails without
    // any change of permissions, and for the superuser as well.
    const std::string journal = folder.makeFolder("GAME1.GAM.journal");
    const std::vector<std::string> set = {"set", gamePath, "--slot", "1", "--value", "CR1=7"};
    const Outcome refused = gamesmith(set);
    EXPECT_EQ(refused.status, gamesmith::Failed);
    const std::string notice = journalFolderNotice(gamePath, journal) + "\n";
    // The whole text is compared, notice first, so a further line or another order fails the test.
    EXPECT_EQ(refused.told, notice + "gamesmith: No rollback journal can be made (Cannot create file \"" + journal +
                                "\". It is a folder, not a regular file). Save without it? A crash during this save "
                                "could leave the file damaged. Nothing was saved; --no-journal saves without it.\n");
    EXPECT_EQ(readFileBytes(gamePath), game);
    std::vector<std::string> otherWaiver = set;
    // Each option waives only its own safeguard: giving up the backup copy does not permit a save
    // without a journal.
    otherWaiver.push_back("--no-backup");
    EXPECT_EQ(gamesmith(otherWaiver).status, gamesmith::Failed);
    std::vector<std::string> waived = set;
    waived.push_back("--no-journal");
    const Outcome saved = gamesmith(waived);
    EXPECT_EQ(saved.status, gamesmith::Done) << saved.told;
    EXPECT_EQ(readFileBytes(gamePath)[at(0, AttributeFirst(0))], 7);
    EXPECT_TRUE(hasBackups(gamePath));
}

// A name's control bytes (an escape sequence, a line end) are shown escaped by show, diff and
// backups: a crafted file never drives the terminal, nor breaks diff's lines.
TEST_F(Gamesmith, ControlBytesOfANameAreShownEscaped)
{
    // The name starts with a letter, then has the sequence by which many terminals set their
    // window title (escape, "]0;", text, bell), and then a line end. Printed raw, it would change
    // the title and split the line.
    const std::string crafted = folder.write("EVIL.CHR", characterRecord(3, "A\x1b]0;X\x07\nB"));
    const Outcome shown = gamesmith({"show", crafted});
    EXPECT_EQ(shown.status, gamesmith::Done);
    // (The game's encoding turns the Latin letters into their Cyrillic look-alikes.)
    EXPECT_NE(shown.out.find("\\x1b]0;\u0425\\x07\\x0a\u0412 (list name"), std::string::npos) << shown.out;
    // Finding the escaped form above is not enough, as the raw byte could still be printed
    // elsewhere, for instance in the list name.
    EXPECT_EQ(shown.out.find('\x1b'), std::string::npos);
    const Outcome compared = gamesmith({"diff", crafted, heroPath});
    EXPECT_EQ(compared.status, gamesmith::Differ);
    EXPECT_EQ(compared.out.find('\x1b'), std::string::npos) << compared.out;
    EXPECT_NE(compared.out.find("\\x1b"), std::string::npos) << compared.out;
}

// An edits document that gives a key twice (as written or through an escape) or a new name
// with a control character is refused with status 2 and names what it refuses; nothing is
// written (set refuses such a name too; a name the file holds already is no edit).
TEST_F(Gamesmith, ApplyRefusesAKeyGivenTwiceAndANameWithAControlCharacter)
{
    struct Case {
        const char *document;
        const char *told;
    };
    const Case cases[] = {
        {R"({"characters": [{"slot": 1, "slot": 2, "name": "A"}]})", "The key \"slot\" is given twice in one object"},
        {R"({"characters": [{"slot": 1, "\u0073lot": 2}]})", "The key \"slot\" is given twice in one object"},
        {R"({"characters": [{"slot": 1}], "characters": []})", "The key \"characters\" is given twice in one object"},
        {R"({"characters": [{"slot": 1, "name": "A\nB"}]})", "The name holds a control character (U+000A)"},
        {R"({"characters": [{"slot": 1, "name": "\u001b[2J"}]})", "The name holds a control character (U+001B)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.document);
        const Outcome applied = gamesmith({"apply", gamePath, "-"}, c.document);
        EXPECT_EQ(applied.status, gamesmith::UsageError);
        EXPECT_EQ(applied.told, std::string("gamesmith: ") + c.told + "\n");
        EXPECT_EQ(readFileBytes(gamePath), game);
    }
    // This is no raw string, so the name reaches the command with a real tab in it.
    EXPECT_EQ(gamesmith({"set", gamePath, "--slot", "1", "--name", "A\tB"}).status, gamesmith::UsageError);
    EXPECT_EQ(readFileBytes(gamePath), game);
    // The same keys in different objects are no duplicate.
    EXPECT_EQ(
        gamesmith({"apply", gamePath, "-"}, R"({"characters": [{"slot": 1, "name": "A"}, {"slot": 2, "name": "B"}]})")
            .status,
        gamesmith::Done);
}

// show and backups take several files (--json: one array, each entry with its "file"); diff
// and backups take --json; the JSON of one file stays the document apply takes.
TEST_F(Gamesmith, SeveralFilesAndJsonEverywhere)
{
    // Makes the one backup copy that the diff and the list of backups below work on.
    ASSERT_EQ(gamesmith({"set", gamePath, "--slot", "2", "--value", "CR1=9"}).status, gamesmith::Done);
    const Outcome shown = gamesmith({"show", gamePath, heroPath, "--json"});
    ASSERT_EQ(shown.status, gamesmith::Done) << shown.told;
    const QJsonArray files = QJsonDocument::fromJson(QByteArray::fromStdString(shown.out)).array();
    ASSERT_EQ(files.size(), 2) << shown.out;
    EXPECT_EQ(files[0].toObject()["file"].toString().toStdString(), gamePath);
    EXPECT_EQ(files[1].toObject()["kind"].toString(), "character file");
    EXPECT_EQ(files[0].toObject()["characters"].toArray().size(), 3);
    const Outcome oneFile = gamesmith({"show", gamePath, "--json"});
    EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(oneFile.out)).object().contains("file"));
    EXPECT_EQ(gamesmith({"apply", gamePath, "-"}, oneFile.out).status, gamesmith::Done);

    const std::vector<std::string> copies = platform::BackupCopies(gamePath);
    // Still one copy after the apply above: that document was the file's own content, so there was
    // nothing to save.
    ASSERT_EQ(copies.size(), 1u);
    const Outcome compared = gamesmith({"diff", copies[0], gamePath, "--json"});
    EXPECT_EQ(compared.status, gamesmith::Differ);
    const QJsonObject changes = QJsonDocument::fromJson(QByteArray::fromStdString(compared.out)).object();
    EXPECT_FALSE(changes["same"].toBool());
    // Only slot 2 was edited, and only in CR, so the first entry of each list is the one to look
    // at.
    const QJsonObject character = changes["characters"].toArray()[0].toObject();
    EXPECT_EQ(character["slot"].toInt(), 2);
    const QJsonObject field = character["fields"].toArray()[0].toObject();
    EXPECT_EQ(field["field"].toString(), "CR");
    // "to" is text holding both values of the attribute with a space between them; section takes
    // the part before the first space, which is the value that was set.
    EXPECT_EQ(field["to"].toString().section(' ', 0, 0), "9");

    const Outcome listed = gamesmith({"backups", gamePath, heroPath, "--json"});
    ASSERT_EQ(listed.status, gamesmith::Done) << listed.told;
    const QJsonArray lists = QJsonDocument::fromJson(QByteArray::fromStdString(listed.out)).array();
    ASSERT_EQ(lists.size(), 2) << listed.out;
    const QJsonObject copy = lists[0].toObject()["copies"].toArray()[0].toObject();
    EXPECT_EQ(copy["path"].toString().toStdString(), copies[0]);
    EXPECT_TRUE(copy["restorable"].toBool());
    // The character file was never saved, yet it keeps its place in the array with an empty list,
    // so entries still match the order of the arguments.
    EXPECT_TRUE(lists[1].toObject()["copies"].toArray().isEmpty());
    EXPECT_EQ(gamesmith({"show"}).status, gamesmith::UsageError);
}

} // namespace
