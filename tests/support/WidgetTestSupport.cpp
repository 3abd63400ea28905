/*
 * Stands in for the user. main() routes the program's error messages into errors() and its
 * questions to answerQuestion(), so nothing waits for a person. A test queues captions with
 * answerQuestions(), drives widgets with the key and mouse helpers, then collects what was said
 * with takeErrors() and takeQuestions(). Both stores last for the whole process, so whatever a
 * test does not take is still there for the next one.
 */
#include "WidgetTestSupport.h"

#include "gui/ErrorBox.h"
#include "gui/Question.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {
QStringList &errors()
{
    static QStringList messages;
    return messages;
}
} // namespace

QStringList takeErrors()
{
    // The exchange hands out the collected messages and leaves an empty list, so a second call
    // returns nothing until another error arrives.
    return std::exchange(errors(), {});
}

namespace {
struct Questions {
    QStringList asked;
    QStringList answers; // the captions to choose, in order
};
Questions &questions()
{
    static Questions state;
    return state;
}

// Chooses the next queued answer; a question nobody expected fails the test and is cancelled.
int answerQuestion(const gui::Question &question)
{
    // Recorded before an answer is looked up, so an unexpected question is counted and returned by
    // takeQuestions() too.
    questions().asked.append(question.text);
    const QString answer = questions().answers.isEmpty() ? QString() : questions().answers.takeFirst();
    if (answer == ReturnKey)
        return question.defaultAnswer;
    const int index = static_cast<int>(question.answers.indexOf(answer));
    if (index >= 0)
        return index;
    ADD_FAILURE() << "unexpected question: " << question.text.toStdString();
    // A negative cancelAnswer means the question has no way to cancel; its default is then chosen.
    return question.cancelAnswer < 0 ? question.defaultAnswer : question.cancelAnswer;
}
} // namespace

const QString ReturnKey = QStringLiteral("<Return>");

void answerQuestions(const QStringList &answers)
{
    // Replaces the queue rather than adding to it: answers left from an earlier call are dropped.
    questions().answers = answers;
}

qsizetype questionsAsked()
{
    return questions().asked.size();
}

QStringList takeQuestions()
{
    questions().answers.clear();
    return std::exchange(questions().asked, {});
}

void clickEntry(QListWidget &list, const QString &text)
{
    const QList<QListWidgetItem *> items = list.findItems(text, Qt::MatchExactly);
    // Two entries with the same text fail as well as none. The assertion leaves only this
    // function; the calling test runs on.
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    // visualItemRect() is relative to the viewport, so an entry scrolled out of view would be
    // clicked outside it.
    list.scrollToItem(items.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(items.first()).center());
}

void retype(QLineEdit &edit, const QString &text)
{
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_End);
    // The length is read once, before the first Backspace shortens the text.
    for (qsizetype i = edit.text().size(); i > 0; --i)
        QTest::keyClick(&edit, Qt::Key_Backspace);
    typeText(edit, text);
}

void typeText(QWidget &widget, const QString &text)
{
    // QTest knows the keys of ASCII characters only; others arrive as text of an unknown key.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(&widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void pickWithKeyboard(QComboBox &chooser, int index)
{
    chooser.setFocus();
    // The sign gives the direction: from entry 3 to entry 1 is -2, two presses of Up.
    const int steps = index - chooser.currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(&chooser, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

QStringList nativeEntries(const QStringList &entries)
{
    QStringList native;
    for (const QString &entry : entries)
        native.append(QDir::toNativeSeparators(entry));
    return native;
}

void clickButton(QWidget &button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

void pressAsX11(QWidget &widget, int key, Qt::KeyboardModifiers modifiers)
{
    const QString text = key == Qt::Key_Delete      ? QStringLiteral("\x7f")
                         : key == Qt::Key_Backspace ? QStringLiteral("\b")
                                                    : QString();
    // Built by hand because the event's text matters here; sendEvent() delivers at once, so events
    // on the stack suffice.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

namespace {

// The fonts in "test-fonts" beside the test program, where the build put some: the
// offscreen platform on Windows finds no system font of its own.
void addTestFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/test-fonts"));
    for (const QString &name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

} // namespace

// The tests' main: an offscreen application whose error box reports into takeErrors().
int main(int argc, char *argv[])
{
    // Must precede the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    addTestFonts();
    QStandardPaths::setTestModeEnabled(true); // settings go to a test folder, not the user's
    QApplication::setApplicationName(QStringLiteral(SMITH_APP_NAME));
    gui::setErrorSink([](const QString &message) { errors().append(message); });
    gui::setQuestionAnswerer(answerQuestion);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

QStringList tabOrderFrom(QWidget &first)
{
    QStringList names;
    QWidget *widget = &first;
    // The focus chain is a ring, so the walk ends on coming back to `first`, which is itself
    // listed if it qualifies.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty())
            names.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != &first);
    return names;
}
