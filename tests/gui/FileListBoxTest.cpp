#include "gui/FileListBox.h"
#include "WidgetTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(FileListBox, SignalsOnceForEveryUserChoiceAndNeverForTheProgramsOwn)
{
    gui::FileListBox list;
    list.resize(200, 200);
    list.show();
    QSignalSpy chose(&list, &gui::FileListBox::userChose);
    list.setEntries({"A.CHR", "SUB/B.GAM", "C.GAM"}, 13);
    list.setCurrentRow(1);
    EXPECT_EQ(chose.count(), 0);
    EXPECT_EQ(list.selectedEntry(), "SUB/B.GAM");

    clickEntry(list, QStringLiteral("A.CHR"));
    EXPECT_EQ(chose.count(), 1);
    clickEntry(list, QStringLiteral("A.CHR")); // the selected entry again
    EXPECT_EQ(chose.count(), 2);

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(chose.count(), 3);
    EXPECT_EQ(list.selectedEntry(), "SUB/B.GAM");
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Up); // already at the top: no choice
    EXPECT_EQ(chose.count(), 4);

    list.setEntries({"Z.CHR"}, 13);
    EXPECT_EQ(chose.count(), 4);
    EXPECT_FALSE(list.selectedEntry().has_value());
}
