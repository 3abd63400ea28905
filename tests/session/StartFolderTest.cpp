/*
 * Checks which folder a program starts in and how often folders are listed on the way. A table of
 * cases goes through session::chooseStartFolder, which gives either a start (folder, entry,
 * listing) or an error text. A second test runs session::readCommandLine and then a window over a
 * counting SystemIo, and the last one stores the remembered folder under one application name and
 * reads it under another. The last two change state of the whole process (current folder,
 * SystemIo, application name) and put it back at their end.
 */
#include "session/window/StartFolder.h"
#include "TempFolder.h"
#include "charsmith/ui/Unit1.h"
#include "gamedata/GameFolder.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"
#include "session/window/Application.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <map>

// The working folder is given as the system gives it, without the separator at its end.
TEST(StartFolder, TheArgumentTheProgramsOwnFolderTheWorkingFolderOrTheOneUsedLast)
{
    TempFolder folder;
    const std::string game = folder.write("game/SAVES/GAME1.GAM", {});
    folder.write("game/notes.txt", {});
    folder.write("own/GAME2.GAM", {});
    folder.write("here/HERO.CHR", {});
    const std::string own = folder.path() + nativePath("own/");
    // A real folder with nothing in it, not an empty string: it stands for a place without game
    // files, while an empty `Case::folder` means that an error is expected.
    const std::string empty = folder.makeFolder("bare") + platform::PathDelim;
    const std::string here = folder.path() + nativePath("here/");
    const std::string last = folder.path() + nativePath("game/");
    struct Case {
        const char *what;
        QStringList arguments;
        std::string programFolder;
        std::optional<std::string> remembered;
        std::string workingFolder;
        std::string folder; // expected; empty: an error
        std::optional<std::string> entry;
        QString error;
    };
    // Together the rows fix the order. An argument decides alone: a wrong one is an error even
    // though own/ has game files. Without one come the program's folder and the working folder,
    // each passed over when it has no game files, then the remembered one, passed over when it is
    // gone, and at last the program's folder again, bare as it is.
    const Case cases[] = {
        {"a folder", {QString::fromStdString(last)}, empty, std::nullopt, here, last, std::nullopt, {}},
        {"a folder without the separator",
         {QString::fromStdString(folder.path() + "game")},
         empty,
         std::nullopt,
         here,
         last,
         std::nullopt,
         {}},
        {"a game file",
         {QString::fromStdString(game)},
         empty,
         std::nullopt,
         here,
         last + nativePath("SAVES/"),
         "GAME1.GAM",
         {}},
        {"a file of another kind",
         {QString::fromStdString(last + "notes.txt")},
         own,
         std::nullopt,
         empty,
         "",
         std::nullopt,
         QString::fromStdString("Not a game folder nor a game file (*.CHR, *.GAM): " + last + "notes.txt")},
        {"a missing path",
         {QStringLiteral("/no/such/place")},
         own,
         std::nullopt,
         empty,
         "",
         std::nullopt,
         QStringLiteral("No such folder or file: /no/such/place")},
        {"two arguments",
         {QStringLiteral("a"), QStringLiteral("b")},
         own,
         std::nullopt,
         empty,
         "",
         std::nullopt,
         QStringLiteral("One game folder or game file at most")},
        {"own folder with game files", {}, own, last, here, own, std::nullopt, {}},
        {"own folder without, the working folder with", {}, empty, last, here, here, std::nullopt, {}},
        {"own folder without, the one used last", {}, empty, last, empty, last, std::nullopt, {}},
        {"own folder without, the one used last gone",
         {},
         empty,
         folder.path() + nativePath("gone/"),
         empty,
         empty,
         std::nullopt,
         {}},
        {"own folder without, none used yet", {}, empty, std::nullopt, empty, empty, std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each working folder in the table ends with a separator, so cutting one character gives
        // the system's form; the rows that expect `here` show that the separator is put back.
        const session::StartChoice choice = session::chooseStartFolder(
            c.arguments, c.programFolder, c.workingFolder.substr(0, c.workingFolder.size() - 1), c.remembered,
            gamedata::ListGameFiles);
        if (c.folder.empty()) {
            EXPECT_FALSE(choice.start.has_value());
            EXPECT_EQ(choice.error.toStdString(), c.error.toStdString());
            continue;
        }
        ASSERT_TRUE(choice.start.has_value()) << choice.error.toStdString();
        EXPECT_EQ(choice.start->folder, c.folder);
        EXPECT_EQ(choice.start->entry, c.entry);
        // The flag tells how the folder was reached, not which it is: `last` is expected both from
        // an argument (true) and from memory (false).
        EXPECT_EQ(choice.start->fromArgument, !c.arguments.isEmpty());
        // A folder listed to be chosen goes with its listing, to be listed once.
        if (c.folder == own || c.folder == here) {
            // These two win by having game files, which takes a listing to find out, so that
            // listing must come along.
            EXPECT_EQ(choice.start->listing, gamedata::ListGameFiles(c.folder));
        } else if (c.folder != empty) {
            // game/ and game/SAVES/ come from an argument or from memory and carry no listing. The
            // bare folder is left out of both checks.
            EXPECT_FALSE(choice.start->listing.has_value());
        }
    }
}

// Started in a game folder without an argument, the way the originals were started: each
// folder is listed once, the one chosen too (its listing goes to the window).
TEST(StartFolder, AStartWithoutArgumentListsEachFolderOnce)
{
    TempFolder folder;
    folder.write("HERO.CHR", Bytes(1000));
    folder.write("SAVES/GAME1.GAM", Bytes(100));
    folder.makeFolder("MUSIC");
    // Counts by the path string as passed, then does the real listing, so the code under test sees
    // the true folders. Two spellings of one folder would count as two keys.
    struct Counter : platform::SystemIo {
        std::map<std::string, int> listings;
        std::optional<std::vector<platform::TSearchRec>> listFolder(const std::string &path, const std::string &mask,
                                                                    bool withReadOnly) override
        {
            ++listings[path];
            return SystemIo::listFolder(path, mask, withReadOnly);
        }
    } counter;
    const std::string before = platform::GetCurrentDir();
    ASSERT_TRUE(platform::SetCurrentDir(folder.path()));
    platform::setSystemIo(&counter);
    QString language;
    int status = 0;
    const std::optional<session::StartFolder> start =
        session::readCommandLine({QStringLiteral("charsmith")}, QString(), language, status);
    ASSERT_TRUE(start.has_value());
    {
        // A listing made again by the window would bring the count to 2. The block ends the window
        // while the counter is still installed, so its whole life is counted.
        const charsmith::TForm1 window(start->folder, nullptr, start->listing);
    }
    // The counter is a local variable, so it must be taken out before it goes out of scope.
    platform::setSystemIo(nullptr);
    platform::SetCurrentDir(before);
    EXPECT_EQ(start->folder, folder.path());
    // A missing key reads as 0 here, so this also fails if the folder was not listed at all; the
    // loop below alone would pass on an empty map.
    EXPECT_EQ(counter.listings[folder.path()], 1);
    for (const auto &[path, count] : counter.listings)
        EXPECT_EQ(count, 1) << path;
}

// The game folder one program used last is the other's too.
TEST(StartFolder, BothProgramsRememberOneGameFolder)
{
    // The name is changed between writing and reading, so the check holds only if the stored
    // folder does not depend on it.
    const QString own = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Namesmith"));
    session::rememberGameFolder("/games/one/");
    QCoreApplication::setApplicationName(QStringLiteral("Charsmith"));
    EXPECT_EQ(session::rememberedGameFolder(), "/games/one/");
    QCoreApplication::setApplicationName(own);
}
