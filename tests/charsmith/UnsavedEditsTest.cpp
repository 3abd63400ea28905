// The editor with unsaved edits: the question before they would be lost, what each
// answer does, the keys of saving, and the backup copy a save makes first.
#include "CharsmithFixture.h"
#include "FailingIo.h"
#include "ScriptedIo.h"
#include "platform/Backups.h"
#include "platform/FileStream.h"

#include <QTest>

namespace {

constexpr std::size_t CR1 = 100 + 52; // EditCR1's byte in record 0 of savedGame(100, ...)

class UnsavedEdits : public CharsmithWindow {
protected:
    Bytes first = savedGame(100, 3);
    Bytes second = savedGame(100, 2);
    std::string firstPath = folder.write("A.GAM", first);
    std::string secondPath = folder.write("B.GAM", second);

    // A holds an unsaved 7 in EditCR1.
    void editFirst()
    {
        open();
        choose("A.GAM");
        retype(control("EditCR1"), QStringLiteral("7"));
    }
    Bytes firstWithSeven() const
    {
        Bytes bytes = first;
        bytes[CR1] = 7;
        return bytes;
    }
};

} // namespace

TEST_F(UnsavedEdits, FieldsSetFromTheFileAreNoChangeAndAskNothing)
{
    open();
    choose("A.GAM");
    pickWithKeyboard(chooser(), 2);
    choose("B.GAM");
    choose("A.GAM");
    EXPECT_TRUE(takeQuestions().isEmpty()); // an unexpected question fails the test
    EXPECT_TRUE(held(firstPath));
}

TEST_F(UnsavedEdits, CancelKeepsTheFileOpenWithItsEditsAndTheSelectionOnIt)
{
    editFirst();
    answerQuestions({"Cancel"});
    choose("B.GAM");
    EXPECT_EQ(takeQuestions(), QStringList{"Save changes to \"A.GAM\"?"});
    EXPECT_EQ(files().selectedEntry(), "A.GAM");
    EXPECT_TRUE(held(firstPath));
    EXPECT_FALSE(held(secondPath));
    EXPECT_EQ(control("EditCR1").text(), "7");
    save();
    EXPECT_EQ(readFileBytes(firstPath), firstWithSeven());
}

TEST_F(UnsavedEdits, SaveWritesThenOpensThePickedFile)
{
    editFirst();
    answerQuestions({"Save"});
    choose("B.GAM");
    EXPECT_EQ(takeQuestions(), QStringList{"Save changes to \"A.GAM\"?"});
    EXPECT_EQ(readFileBytes(firstPath), firstWithSeven());
    EXPECT_TRUE(held(secondPath));
    EXPECT_EQ(chooser().count(), 2);
}

// The save the question runs is the window's own, with its checks: a name that does not
// fit stops it, and the player stays on the file, in the name's edit, text selected.
TEST_F(UnsavedEdits, ASaveThatFailsStaysOnTheFileWithTheRefusedNameSelected)
{
    editFirst();
    control("EditName").setFocus();
    typeText(control("EditName"), QStringLiteral("ЫЫЫЫЫЫЫЫЫ"));
    control("EditCR1").setFocus();
    answerQuestions({"Save"});
    choose("B.GAM");
    EXPECT_EQ(takeQuestions().size(), 1);
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_EQ(files().selectedEntry(), "A.GAM");
    EXPECT_TRUE(held(firstPath));
    EXPECT_FALSE(held(secondPath));
    EXPECT_EQ(form->focusWidget(), &control("EditName"));
    EXPECT_EQ(control("EditName").selectedText(), control("EditName").text());
    if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
        EXPECT_EQ(readFileBytes(firstPath), first);
    }
}

// A file in use by the other program: the question comes before anything is lost.
TEST_F(UnsavedEdits, PickingAFileInUseAsksFirst)
{
    platform::TFileStream other(secondPath, platform::fmOpenReadWrite);
    editFirst();
    answerQuestions({"Cancel"});
    choose("B.GAM");
    EXPECT_EQ(takeQuestions().size(), 1);
    EXPECT_TRUE(takeErrors().isEmpty());
    EXPECT_EQ(control("EditCR1").text(), "7");
    EXPECT_TRUE(held(firstPath));
}

TEST_F(UnsavedEdits, ClosingTheWindowAsksAndCancelKeepsItOpen)
{
    editFirst();
    answerQuestions({"Cancel"});
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    answerQuestions({"Discard"});
    EXPECT_TRUE(form->close());
    EXPECT_EQ(takeQuestions().size(), 2);
    if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
        EXPECT_EQ(readFileBytes(firstPath), first);
    }
}

// An imported portrait is a change when it changes the portrait: the exported picture taken
// back in as it is changes nothing; with one pixel changed it is a change.
TEST_F(UnsavedEdits, AnImportedPortraitIsAChangeWhenItChangesThePortrait)
{
    open();
    choose("A.GAM");
    gui::FileDialog::setAnswerer([&](const gui::FileDialog &dialog) -> std::optional<QString> {
        return QString::fromStdString(folder.path() + (dialog.kind() == gui::FileDialog::Kind::Save ? "p" : "p.bmp"));
    });
    clickButton(button("ButtonSaveAvatar"));
    clickButton(button("ButtonLoadAvatar"));
    EXPECT_FALSE(form->isWindowModified());
    Bytes picture = readFileBytes(folder.path() + "p.bmp");
    picture[54 + 1024] ^= 1; // the first pixel of the bottom row
    writeFileBytes(folder.path() + "p.bmp", picture);
    clickButton(button("ButtonLoadAvatar"));
    gui::FileDialog::setAnswerer(nullptr);
    EXPECT_TRUE(form->isWindowModified());
    answerQuestions({"Discard"});
    choose("B.GAM");
    EXPECT_EQ(takeQuestions(), QStringList{"Save changes to \"A.GAM\"?"});
}

TEST_F(UnsavedEdits, CtrlSAndReturnOnTheFocusedButtonSave)
{
    editFirst();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(&control("EditCR1"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFileBytes(firstPath), firstWithSeven());
    EXPECT_FALSE(held(firstPath));

    choose("B.GAM");
    retype(control("EditCR1"), QStringLiteral("9"));
    button("Button1").setFocus();
    QTest::keyClick(&button("Button1"), Qt::Key_Return);
    EXPECT_EQ(readFileBytes(secondPath)[CR1], 9);
    EXPECT_TRUE(takeQuestions().isEmpty());
}

TEST_F(UnsavedEdits, ASaveFirstCopiesTheFileIntoBackups)
{
    editFirst();
    save();
    const std::vector<std::string> copies = platform::BackupCopies(firstPath);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFileBytes(copies[0]), first);
    EXPECT_EQ(copies[0].rfind(folder.path() + nativePath("backups/A.GAM."), 0), 0u);
    EXPECT_TRUE(takeErrors().isEmpty());
}

// No copy can be made (a file named "backups" stands in the way): the player is asked,
// Cancel writes nothing and keeps the file open with the edits, Save saves without one.
TEST_F(UnsavedEdits, WithoutABackupThePlayerChoosesWhetherToSave)
{
    folder.write("backups", bytesOf("not a folder"));
    editFirst();
    answerQuestions({"Cancel"});
    save();
    const QString question = QString::fromStdString("No backup copy could be made (Cannot create folder \"" +
                                                    folder.path() + nativePath("backups/") + "\". " +
                                                    textOf(platform::ErrorKind::NotFolder) + "). Save without one?");
    EXPECT_EQ(takeQuestions(), QStringList{question});
    if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
        EXPECT_EQ(readFileBytes(firstPath), first);
    }
    EXPECT_TRUE(held(firstPath));
    EXPECT_EQ(control("EditCR1").text(), "7");

    answerQuestions({"Save"});
    save();
    EXPECT_EQ(takeQuestions(), QStringList{question});
    EXPECT_EQ(readFileBytes(firstPath), firstWithSeven());
    EXPECT_FALSE(held(firstPath));
    EXPECT_TRUE(takeErrors().isEmpty());
}

// Neither a copy nor a journal can be made beside the file (a folder the user may not
// write): one question with both reasons, Cancel the default; Save writes in place.
TEST_F(UnsavedEdits, WithoutACopyAndAJournalThePlayerIsAskedOnce)
{
    editFirst();
    ScriptedIo io;
    io.refuseMaking = [&](const std::string &name) { return name.rfind(folder.path(), 0) == 0; };
    const std::string denied = textOf(platform::ErrorKind::Other);
    const QString question = QString::fromStdString(
        "No backup copy and no rollback journal can be made (Cannot create folder \"" + folder.path() +
        nativePath("backups/") + "\". " + denied + "; Cannot create file \"" + firstPath + ".journal\". " + denied +
        "). Save without them? A crash during this save could leave the file damaged.");
    answerQuestions({"Cancel"});
    save();
    EXPECT_EQ(takeQuestions(), QStringList{question});
    if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
        EXPECT_EQ(readFileBytes(firstPath), first);
    }
    EXPECT_TRUE(held(firstPath));

    answerQuestions({"Save"});
    save();
    EXPECT_EQ(takeQuestions(), QStringList{question});
    EXPECT_EQ(readFileBytes(firstPath), firstWithSeven());
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"A.GAM", "B.GAM"}));
    EXPECT_TRUE(takeErrors().isEmpty());
}
