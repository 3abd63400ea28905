#include "session/StartFolder.h"
#include "TempFolder.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {
bool holdsGames(const std::string &folder)
{
    return folder.find("with-games") != std::string::npos;
}
} // namespace

TEST(StartFolder, TheArgumentTheProgramsOwnFolderOrTheOneUsedLast)
{
    TempFolder folder;
    const std::string game = folder.write("game/SAVES/GAME1.GAM", {});
    folder.write("game/notes.txt", {});
    const std::string own = folder.makeFolder("with-games") + platform::PathDelim;
    const std::string empty = folder.makeFolder("bare") + platform::PathDelim;
    const std::string last = folder.path() + nativePath("game/");
    struct Case {
        const char *what;
        QStringList arguments;
        std::string programFolder;
        std::optional<std::string> remembered;
        std::string folder;                // expected; empty: an error
        std::optional<std::string> entry;
        QString error;
    };
    const Case cases[] = {
        {"a folder", {QString::fromStdString(last)}, empty, std::nullopt, last, std::nullopt, {}},
        {"a folder without the separator", {QString::fromStdString(folder.path() + "game")}, empty, std::nullopt, last,
         std::nullopt, {}},
        {"a game file", {QString::fromStdString(game)}, empty, std::nullopt, last + nativePath("SAVES/"), "GAME1.GAM", {}},
        {"a file of another kind", {QString::fromStdString(last + "notes.txt")}, own, std::nullopt, "", std::nullopt,
         QString::fromStdString("Not a game folder nor a game file (*.CHR, *.GAM): " + last + "notes.txt")},
        {"a missing path", {QStringLiteral("/no/such/place")}, own, std::nullopt, "", std::nullopt,
         QStringLiteral("No such folder or file: /no/such/place")},
        {"two arguments", {QStringLiteral("a"), QStringLiteral("b")}, own, std::nullopt, "", std::nullopt,
         QStringLiteral("One game folder or game file at most")},
        {"own folder with game files", {}, own, last, own, std::nullopt, {}},
        {"own folder without, the one used last", {}, empty, last, last, std::nullopt, {}},
        {"own folder without, the one used last gone", {}, empty, folder.path() + nativePath("gone/"), empty,
         std::nullopt, {}},
        {"own folder without, none used yet", {}, empty, std::nullopt, empty, std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const session::StartChoice choice = session::chooseStartFolder(c.arguments, c.programFolder, c.remembered, holdsGames);
        if (c.folder.empty()) {
            EXPECT_FALSE(choice.start.has_value());
            EXPECT_EQ(choice.error.toStdString(), c.error.toStdString());
            continue;
        }
        ASSERT_TRUE(choice.start.has_value()) << choice.error.toStdString();
        EXPECT_EQ(choice.start->folder, c.folder);
        EXPECT_EQ(choice.start->entry, c.entry);
        EXPECT_EQ(choice.start->fromArgument, !c.arguments.isEmpty());
    }
}
