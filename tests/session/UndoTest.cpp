// Undo and redo of a file's edits: across characters, back to the state read (then the
// file counts as unchanged), redo, the history emptied by a save, and an edit's own undo
// first while it has typing to undo.
#include "../charsmith/CharsmithFixture.h"
#include "namesmith/ui/Unit1.h"
#include "session/window/EditHistory.h"

#include <QTest>

namespace {

constexpr std::size_t CR = 100 + 52; // EditCR1's byte in record 0 of savedGame(100, ...)

class Undo : public CharsmithWindow {
protected:
    Bytes game = savedGame(100, 3);
    std::string path = folder.write("S.GAM", game);

    void SetUp() override
    {
        CharsmithWindow::SetUp();
        open();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        choose("S.GAM");
    }
    // Types `text` into `name` and leaves the edit: one step.
    void step(const char *name, const QString &text)
    {
        control(name).setFocus();
        retype(control(name), text);
        QTest::keyClick(&control(name), Qt::Key_Tab);
    }
    void keyOnList(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        files().setFocus();
        QTest::keyClick(&files(), key, modifiers);
    }
};

} // namespace

TEST_F(Undo, StepsAcrossCharactersAreUndoneBackToTheStateReadAndRedone)
{
    const QString read = control("EditCR1").text();
    step("EditCR1", QStringLiteral("5"));
    pickWithKeyboard(chooser(), 1);
    step("EditCR1", QStringLiteral("6"));
    EXPECT_TRUE(form->isWindowModified());

    keyOnList(Qt::Key_Z, Qt::ControlModifier); // the second character's step
    EXPECT_EQ(chooser().currentIndex(), 1);
    EXPECT_EQ(control("EditCR1").text(), QString::number(game[CR + gamedata::RecordSize]));
    keyOnList(Qt::Key_Z, Qt::ControlModifier); // the first one's: back as read
    EXPECT_EQ(chooser().currentIndex(), 0);
    EXPECT_EQ(control("EditCR1").text(), read);
    EXPECT_FALSE(form->isWindowModified());
    choose("S.GAM"); // unchanged: nothing is asked
    EXPECT_TRUE(takeQuestions().isEmpty());

    step("EditCR1", QStringLiteral("5"));
    keyOnList(Qt::Key_Z, Qt::ControlModifier);
    keyOnList(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // redo
    EXPECT_EQ(control("EditCR1").text(), "5");
    EXPECT_TRUE(form->isWindowModified());
    save();
    Bytes expected = game;
    expected[CR] = 5;
    EXPECT_EQ(readFileBytes(path), expected);
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_F(Undo, AnEditUndoesItsOwnTypingFirstAndASaveEmptiesTheHistory)
{
    step("EditCR1", QStringLiteral("5"));
    control("EditName").setFocus();
    typeText(control("EditName"), QStringLiteral("X"));
    const QString typed = control("EditName").text();
    QTest::keyClick(&control("EditName"), Qt::Key_Z, Qt::ControlModifier); // the edit's own undo
    EXPECT_EQ(control("EditCR1").text(), "5");
    EXPECT_NE(control("EditName").text(), typed);

    keyOnList(Qt::Key_Y, Qt::ControlModifier); // nothing to redo
    save();
    choose("S.GAM");
    keyOnList(Qt::Key_Z, Qt::ControlModifier); // the saved file's history is empty
    EXPECT_EQ(control("EditCR1").text(), "5");
    EXPECT_FALSE(form->isWindowModified());
}

TEST(UndoNames, TheRenamerUndoesANameAndComesBackUnchanged)
{
    TempFolder folder;
    const Bytes game = savedGame(100, 3);
    const std::string path = folder.write("S.GAM", game);
    namesmith::TForm1 form(folder.path());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto *list = form.findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles"));
    clickEntry(*list, QStringLiteral("S.GAM"));
    auto *edit = form.findChild<QLineEdit *>(QStringLiteral("EditChar2"));
    const QString read = edit->text();
    edit->setFocus();
    retype(*edit, QStringLiteral("NEW"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(form.isWindowModified());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), read);
    EXPECT_FALSE(form.isWindowModified());
    clickButton(*form.findChild<QPushButton *>(QStringLiteral("Button1")));
    EXPECT_EQ(readFileBytes(path), game);
}

// The history keeps the newest UndoLimit steps: the oldest are forgotten, the undo stops at
// the oldest kept, and the file then counts as changed until it is saved.
TEST_F(Undo, TheOldestStepsPastTheLimitAreForgotten)
{
    const int steps = session::EditHistory::UndoLimit + 5;
    for (int i = 1; i <= steps; ++i)
        step("EditCR1", QString::number(i % 200 + 1));
    for (int i = 0; i < steps; ++i)
        keyOnList(Qt::Key_Z, Qt::ControlModifier);
    // Back at the state after the fifth step: the first five are gone.
    EXPECT_EQ(control("EditCR1").text(), QString::number(5 % 200 + 1));
    EXPECT_TRUE(form->isWindowModified());
    for (int i = 0; i < steps; ++i)
        keyOnList(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(control("EditCR1").text(), QString::number(steps % 200 + 1));
}
