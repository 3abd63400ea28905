// Putting a backup copy back from inside the windows (Ctrl+R): exactly the copy's bytes,
// a copy of the file's present content first (so a restore can itself be undone), refused
// on a file another program changed, and a copy that cannot stand in for the file shown as
// such and never written.
#include "GameFixtures.h"
#include "OtherProcess.h"
#include "TempFolder.h"
#include "WidgetTestSupport.h"
#include "WindowsUnderTest.h"
#include "gui/FileListBox.h"
#include "platform/Backups.h"
#include "platform/Paths.h"
#include "session/window/RestoreDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class Restore : public ::testing::TestWithParam<WindowUnderTest> {
protected:
    TempFolder folder;
    Bytes original = savedGame(100, 3);
    std::string path = folder.write("S.GAM", original);
    std::unique_ptr<QWidget> form;
    QStringList shown; // what the dialog showed last

    void SetUp() override
    {
        takeErrors();
        takeQuestions();
        form = GetParam().make(folder.path());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override { session::setCopyAnswerer(nullptr); }
    gui::FileListBox &list() { return *form->findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles")); }
    void open() { clickEntry(list(), QStringLiteral("S.GAM")); }
    // Opens the file, types `text` into the edit and saves: the save copies the file first.
    Bytes saveTyped(const QString &text)
    {
        open();
        retype(*form->findChild<QLineEdit *>(QString::fromLatin1(GetParam().edit)), text);
        clickButton(*form->findChild<QPushButton *>(QStringLiteral("Button1")));
        return readFileBytes(path);
    }
    // Ctrl+R with the dialog answered by choosing copy `index` (newest first).
    void restoreCopy(std::optional<std::size_t> index)
    {
        session::setCopyAnswerer([this, index](const QStringList &copies) {
            shown = copies;
            return index;
        });
        QTest::keyClick(&list(), Qt::Key_R, Qt::ControlModifier);
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, Restore, ::testing::ValuesIn(WindowsUnderTest), windowName);

TEST_P(Restore, ACopyIsPutBackByteForByteAfterACopyOfTheFileAndTheRestoreCanBeUndone)
{
    saveTyped(QStringLiteral("5"));
    const Bytes saved = saveTyped(QStringLiteral("7"));
    ASSERT_EQ(platform::BackupCopies(path).size(), 2U); // the original, then the first save
    open();
    restoreCopy(1); // the oldest: the original
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith("No. 1, ")) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].endsWith(QString::fromLatin1(": ") + GetParam().field)) << shown[1].toStdString();
    if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
        EXPECT_EQ(readFileBytes(path), original);
    }
    EXPECT_TRUE(takeErrors().isEmpty());
    const std::vector<std::string> copies = platform::BackupCopies(path);
    ASSERT_EQ(copies.size(), 3U);
    EXPECT_EQ(readFileBytes(copies.back()), saved); // what the file held before the restore

    restoreCopy(0); // that newest copy: the restore undone
    form.reset();   // the file let go
    EXPECT_EQ(readFileBytes(path), saved);
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_P(Restore, AFileAnotherProgramChangedIsNotOverwritten)
{
    saveTyped(QStringLiteral("5"));
    open();
    Bytes changed = readFileBytes(path);
    changed[100 + 1754 + 60] ^= 0xFF;
    answerQuestions({"Keep my edits"});
    writeFileBytes(path, changed);
    for (int i = 0; i < 500 && questionsAsked() == 0; ++i)
        QTest::qWait(10);
    restoreCopy(0);
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_EQ(readFileBytes(path), changed);
    EXPECT_EQ(platform::BackupCopies(path).size(), 1U);
}

TEST_P(Restore, ACopyOfAnotherLayoutIsShownAsSuchAndNeverWritten)
{
    saveTyped(QStringLiteral("5"));
    const Bytes saved = readFileBytes(path);
    Bytes other = savedGame(200, 3);
    const std::string planted =
        platform::FolderOf(path) + "backups" + platform::PathDelim + "S.GAM.000099.2026-01-01_00-00-00Z.bak";
    writeFileBytes(planted, other);
    open();
    restoreCopy(0);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("No. 99, ")) << shown[0].toStdString(); // then the time, local
    EXPECT_TRUE(shown[0].endsWith("\nCannot be restored: its records lie elsewhere (another layout)"))
        << shown[0].toStdString();
    form.reset(); // the file let go
    EXPECT_EQ(readFileBytes(path), saved);
    EXPECT_TRUE(takeErrors().isEmpty());
}
