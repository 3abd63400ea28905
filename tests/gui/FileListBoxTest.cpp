#include "gui/FileListBox.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct FileListBoxTest : ::testing::Test {
    gui::FileListBox list;
    std::unique_ptr<QSignalSpy> chose;

    void SetUp() override
    {
        list.resize(200, 200);
        list.show();
        chose = std::make_unique<QSignalSpy>(&list, &gui::FileListBox::userChose);
        list.setEntries({"A.CHR", "SUB/B.GAM", "C.GAM", "D.GAM"}, 13);
    }
    QPoint centreOf(int row) { return list.visualItemRect(list.item(row)).center(); }
};

} // namespace

TEST_F(FileListBoxTest, SignalsOnceForEveryUserChoiceAndNeverForTheProgramsOwn)
{
    list.setCurrentRow(1);
    EXPECT_EQ(chose->count(), 0);
    EXPECT_EQ(list.selectedEntry(), "SUB/B.GAM");

    clickEntry(list, QStringLiteral("A.CHR"));
    EXPECT_EQ(chose->count(), 1);
    clickEntry(list, QStringLiteral("A.CHR")); // the selected entry again
    EXPECT_EQ(chose->count(), 2);

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(chose->count(), 3);
    EXPECT_EQ(list.selectedEntry(), "SUB/B.GAM");
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Up); // already at the top: no choice
    EXPECT_EQ(chose->count(), 4);

    list.setEntries({"Z.CHR"}, 13);
    EXPECT_EQ(chose->count(), 4);
    EXPECT_FALSE(list.selectedEntry().has_value());
}

TEST_F(FileListBoxTest, EveryKeyboardMoveIsAChoice)
{
    clickEntry(list, QStringLiteral("C.GAM"));
    list.setFocus();
    struct Step {
        Qt::Key key;
        const char *selected;
    };
    const Step steps[] = {{Qt::Key_End, "D.GAM"},
                          {Qt::Key_Home, "A.CHR"},
                          {Qt::Key_PageDown, "D.GAM"},
                          {Qt::Key_PageUp, "A.CHR"},
                          {Qt::Key_C, "C.GAM"}};
    int expected = 1;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.selected);
        QTest::keyClick(&list, step.key);
        EXPECT_EQ(list.selectedEntry(), step.selected);
        EXPECT_EQ(chose->count(), ++expected);
    }
}

TEST_F(FileListBoxTest, DraggingToAnotherEntryChoosesItAndCtrlClickKeepsTheSelection)
{
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, centreOf(0));
    QTest::mouseMove(list.viewport(), centreOf(1));
    QMouseEvent move(QEvent::MouseMove, centreOf(2), list.viewport()->mapToGlobal(centreOf(2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centreOf(2));
    EXPECT_EQ(list.selectedEntry(), "C.GAM");
    const int afterDrag = chose->count();
    EXPECT_EQ(afterDrag, 1); // once, where the drag ends, when the button is up

    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(2));
    EXPECT_EQ(list.selectedEntry(), "C.GAM");
    EXPECT_EQ(chose->count(), afterDrag + 1);
}

// A player clicks an entry, the window puts the selection back (a cancelled question),
// and the player clicks the same entry again at once: the second click is a double
// click for Qt, and must choose the entry all the same.
TEST_F(FileListBoxTest, AQuickSecondClickAfterTheProgramMovedTheSelectionChoosesAgain)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(1));
    ASSERT_EQ(chose->count(), 1);
    list.selectEntry("A.CHR");
    EXPECT_EQ(chose->count(), 1);
    const QPoint at = centreOf(1);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &second);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(list.selectedEntry(), list.item(1)->text().toStdString());
    EXPECT_GE(chose->count(), 2);
}

// A file named on the command line is chosen as the user's click would choose it.
TEST_F(FileListBoxTest, ChoosingAnEntryForTheUserSelectsItAndSaysSoOnce)
{
    list.chooseEntry("SUB/B.GAM");
    EXPECT_EQ(list.selectedEntry(), "SUB/B.GAM");
    EXPECT_EQ(chose->count(), 1);
    list.chooseEntry("NONE.GAM");
    EXPECT_EQ(chose->count(), 1);
}
