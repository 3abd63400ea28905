#include "session/window/StartFolder.h"
#include "TempFolder.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
bool holdsGames(const std::string &folder)
{
    return folder.find("with-games") != std::string::npos;
}
} // namespace

TEST(StartFolder, TheArgumentTheProgramsOwnFolderTheWorkingFolderOrTheOneUsedLast)
{
    TempFolder folder;
    const std::string game = folder.write("game/SAVES/GAME1.GAM", {});
    folder.write("game/notes.txt", {});
    const std::string own = folder.makeFolder("with-games") + platform::PathDelim;
    const std::string empty = folder.makeFolder("bare") + platform::PathDelim;
    const std::string here = folder.makeFolder("here-with-games") + platform::PathDelim;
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
        const session::StartChoice choice =
            session::chooseStartFolder(c.arguments, c.programFolder, c.workingFolder, c.remembered, holdsGames);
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

// The game folder one program used last is the other's too.
TEST(StartFolder, BothProgramsRememberOneGameFolder)
{
    const QString own = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Namesmith"));
    session::rememberGameFolder("/games/one/");
    QCoreApplication::setApplicationName(QStringLiteral("Charsmith"));
    EXPECT_EQ(session::rememberedGameFolder(), "/games/one/");
    QCoreApplication::setApplicationName(own);
}
