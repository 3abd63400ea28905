// Another program's change of the open file is told at once in both windows, and nothing is
// ever written because of it; the file list follows files that appear or vanish.
#include "GameFixtures.h"
#include "TempFolder.h"
#include "WidgetTestSupport.h"
#include "WindowsUnderTest.h"
#include "gui/FileListBox.h"
#include "platform/Paths.h"
#include "session/window/DiskWatcher.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/wait.h>

namespace {

class ChangeNotice : public ::testing::TestWithParam<WindowUnderTest> {
protected:
    TempFolder folder;
    Bytes game = savedGame(100, 3);
    std::string path = folder.write("S.GAM", game);
    std::unique_ptr<QWidget> form;

    void SetUp() override
    {
        takeErrors();
        takeQuestions();
        form = GetParam().make(folder.path());
        form->show();
        clickEntry(list(), QStringLiteral("S.GAM"));
    }
    gui::FileListBox &list() { return *form->findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles")); }
    QLineEdit &edit() { return *form->findChild<QLineEdit *>(QString::fromLatin1(GetParam().edit)); }
    void save() { clickButton(*form->findChild<QPushButton *>(QStringLiteral("Button1"))); }
    // Another program writes one byte of record 1; the milliseconds until the window asked.
    qint64 changeAndWaitForTheNotice()
    {
        Bytes changed = game;
        changed[100 + 1754 + 60] ^= 0xFF;
        QElapsedTimer timer;
        timer.start();
        writeFileBytes(path, changed);
        for (int i = 0; i < 500 && questionsAsked() == 0; ++i)
            QTest::qWait(10);
        return timer.elapsed();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, ChangeNotice, ::testing::ValuesIn(WindowsUnderTest), windowName);

// Return keeps unsaved edits: Reload, which throws them away, is one key further.
TEST_P(ChangeNotice, AChangeIsToldAtOnceAndKeepingTheEditsWritesNothing)
{
    retype(edit(), QStringLiteral("1"));
    answerQuestions({ReturnKey});
    const qint64 waited = changeAndWaitForTheNotice();
    std::printf("the change was told after %lld ms\n", static_cast<long long>(waited));
    EXPECT_EQ(takeQuestions(),
              QStringList{"\u201CS.GAM\u201D was changed by another program. Reload it? Your unsaved edits will "
                          "be lost."});
    EXPECT_LT(waited, 5000); // typically some ten milliseconds; a second is the aim
    Bytes changed = readFileBytes(path);
    save(); // still refused, as it was before the notice
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_EQ(readFileBytes(path), changed);
    EXPECT_EQ(edit().text(), "1");
}

// Without unsaved edits Return reloads.
TEST_P(ChangeNotice, ReloadReadsTheFileAgain)
{
    answerQuestions({ReturnKey});
    changeAndWaitForTheNotice();
    EXPECT_EQ(takeQuestions(), QStringList{"\u201CS.GAM\u201D was changed by another program."});
    retype(edit(), QStringLiteral("1"));
    save(); // the file read again: the save goes through
    EXPECT_TRUE(takeErrors().isEmpty());
    EXPECT_NE(readFileBytes(path), game);
}

TEST_P(ChangeNotice, TheListFollowsFilesThatAppearAndVanish)
{
    folder.write("NEW.GAM", savedGame(100, 1));
    for (int i = 0; i < 100 && list().count() < 2; ++i)
        QTest::qWait(50);
    EXPECT_EQ(list().count(), 2);
    EXPECT_EQ(list().selectedEntry(), "S.GAM");
    std::remove((folder.path() + "NEW.GAM").c_str());
    for (int i = 0; i < 100 && list().count() > 1; ++i)
        QTest::qWait(50);
    EXPECT_EQ(list().count(), 1);
    EXPECT_TRUE(takeQuestions().isEmpty()); // the open file did not change
}

// The watcher watches the listed folder and the subfolders its listing found game files in;
// a watch the system refuses is told once, whatever else is refused after it.
TEST(DiskWatcherPosix, ASubfolderWithGameFilesIsWatchedAndARefusalIsToldOnce)
{
    TempFolder folder;
    folder.write("PARTY/ALRIK.CHR", characterRecord(1, "ALRIK"));
    int folderEvents = 0;
    int refusals = 0;
    session::DiskWatcher watcher(
        nullptr, [] {}, [&] { ++folderEvents; }, [&] { ++refusals; });
    watcher.watchFolder(folder.path(), {"PARTY" + std::string(1, platform::PathDelim) + "ALRIK.CHR"});
    EXPECT_EQ(refusals, 0);
    folder.write("PARTY/MIRRA.CHR", characterRecord(2, "MIRRA"));
    for (int i = 0; i < 100 && folderEvents == 0; ++i)
        QTest::qWait(50);
    EXPECT_GT(folderEvents, 0);
    // A listed subfolder gone before its watch: the system refuses it, and that is told once.
    watcher.watchFolder(folder.path(), {"GONE/X.GAM"});
    watcher.watchFolder(folder.path(), {"GONE/X.GAM", "LOST/Y.GAM"});
    watcher.watchFile(folder.path() + "NONE.GAM");
    EXPECT_EQ(refusals, 1);
}

// Under a limit of three watches (set in a user namespace of the test's own, which leaves the
// system's limit alone): the folder and two of five subfolders with game files are watched,
// the refusal of the others is told once, and the file opened then still gets its watch (the
// subfolders give theirs up), so another program's change to it is noticed.
TEST(DiskWatcherPosix, UnderAWatchLimitTheOpenFileIsWatchedFirst)
{
    constexpr const char *Inside = "SMITH_WATCH_LIMIT_SET";
    if (std::getenv(Inside) == nullptr) {
        if (std::system("unshare -U -r true >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "this system makes no user namespace";
        const ::testing::TestInfo &test = *::testing::UnitTest::GetInstance()->current_test_info();
        const std::string command = std::string("unshare -U -r sh -c 'echo 3 >/proc/sys/user/max_inotify_watches && ") +
                                    Inside + "=1 exec \"$0\" --gtest_filter=" + test.test_suite_name() + "." +
                                    test.name() + "' '" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                    "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return;
    }
    TempFolder folder;
    std::vector<std::string> entries;
    for (const char *subfolder : {"A", "B", "C", "D", "E"}) {
        folder.write(std::string(subfolder) + "/X.CHR", characterRecord(1, "X"));
        entries.push_back(std::string(subfolder) + platform::PathDelim + "X.CHR");
    }
    const std::string game = folder.write("GAME.CHR", characterRecord(2, "Y"));
    entries.push_back("GAME.CHR");
    int fileEvents = 0;
    int refusals = 0;
    session::DiskWatcher watcher(
        nullptr, [&] { ++fileEvents; }, [] {}, [&] { ++refusals; });
    watcher.watchFolder(folder.path(), entries);
    EXPECT_EQ(refusals, 1);
    watcher.watchFile(game);
    EXPECT_EQ(refusals, 1);
    std::ofstream(game, std::ios::binary | std::ios::app) << 'x';
    for (int i = 0; i < 100 && fileEvents == 0; ++i)
        QTest::qWait(50);
    EXPECT_GT(fileEvents, 0);
}
