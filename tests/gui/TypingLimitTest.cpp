/*
 * Drives a line edit limited to 15 characters through setText, the clipboard and key events,
 * comparing the text after each step. Text set by the program may exceed the limit; what the user
 * inserts is cut to the room left, and the text around it stays.
 */
#include "gui/TypingLimit.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(TypingLimit, TypingAndPastingStopAtTheLimitWhileTheProgramsTextStaysWhole)
{
    QLineEdit edit;
    gui::limitTyping(edit, 15);
    edit.show();
    edit.setText(QStringLiteral("ABCDEFGHIJKLMNOP")); // 16: a name that fills its field
    EXPECT_EQ(edit.text().size(), 16);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    // At 16 characters there is no room, so neither insertion may change the text or shorten it to
    // 15.
    edit.end(false);
    edit.paste();
    QTest::keyClicks(&edit, QStringLiteral("q"));
    EXPECT_EQ(edit.text(), "ABCDEFGHIJKLMNOP");

    struct Case {
        const char *before;
        int cursor;
        int selected;
        const char *pasted;
        const char *after;
    };
    // Room is 15 less the text that stays: "ABC" leaves 12 places after the A, and replacing the
    // three selected letters CDE leaves 3, so only "123" enters.
    const Case cases[] = {
        {"", 0, 0, "12345678901234567890", "123456789012345"},
        {"ABC", 1, 0, "12345678901234567890", "A123456789012BC"},
        {"ABCDEFGHIJKLMNO", 15, 0, "Z", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNO", 2, 3, "123456", "AB123FGHIJKLMNO"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        edit.setText(QString::fromLatin1(c.before));
        edit.setSelection(c.cursor, c.selected);
        if (c.selected == 0)
            edit.setCursorPosition(c.cursor);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.after));
    }
}

// After its own cut the limiter must remember the cut text, not the pasted one, or the
// next paste over it is taken for no insertion and stays whole.
TEST(TypingLimit, ASecondPasteInARowIsCutToo)
{
    QLineEdit edit;
    gui::limitTyping(edit, 15);
    edit.show();
    QApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    edit.paste();
    EXPECT_EQ(edit.text(), "ABCDEFGHIJKLMNO");
    // Both pasted texts have 19 characters, so measured against the uncut first one the second
    // would show no growth.
    edit.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРС1"));
    edit.paste();
    EXPECT_EQ(edit.text(), "АБВГДЕЖЗИЙКЛМНО");
}
