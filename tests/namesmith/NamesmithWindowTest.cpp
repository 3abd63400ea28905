/*
 * Drives the name editing window as a player would and checks the files it leaves behind. A test
 * writes a character file or a saved game into a temporary folder, opens the window on that
 * folder, chooses the entry in the list, types into the edits and clicks the button. It then
 * applies the expected change to its own copy of the bytes and compares that copy with the whole
 * file, so a stray write anywhere shows up. A successful save also closes the file: the edits go
 * empty and disabled, and the entry must be chosen again to go on.
 */
#include "FailingIo.h"
#include "GameFixtures.h"
#include "OtherProcess.h"
#include "TempFolder.h"
#include "WidgetTestSupport.h"
#include "gui/FileListBox.h"
#include "namesmith/ui/Unit1.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr std::size_t FirstRecord = 100;
constexpr const char *EditNames[] = {"EditChar1", "EditChar2", "EditChar3",    "EditChar4",
                                     "EditChar5", "EditChar6", "EditCompanion"};

// The offset in a saved game of the name in place i, counted from 0. Records follow one another
// from FirstRecord and the name lies 16 bytes into its record, so place 0 has its name at 100 + 0
// + 16 = 116.
std::size_t nameAt(int i)
{
    return FirstRecord + static_cast<std::size_t>(i) * gamedata::RecordSize + 16;
}

class NamesmithWindow : public ::testing::Test {
protected:
    // Declared before the form so that it is destroyed after it: the window lets go of any file it
    // holds before the folder goes.
    TempFolder folder;
    std::unique_ptr<namesmith::TForm1> form;

    void SetUp() override
    {
        // Taking the messages also empties the store, so whatever an earlier test left cannot be
        // mistaken for a message of this one.
        takeErrors();
        takeQuestions();
    }

    // Kept out of SetUp so that a test can put its files into the folder before the window is
    // built on it.
    void open()
    {
        form = std::make_unique<namesmith::TForm1>(folder.path());
        form->show();
    }
    // Needs i from 0 to 6. The object name must exist in the form, because the pointer findChild
    // returns is dereferenced unchecked.
    QLineEdit &edit(int i) { return *form->findChild<QLineEdit *>(QString::fromLatin1(EditNames[i])); }
    void choose(const char *entry)
    {
        // The list shows names with the system's own separator, so "PARTY/hero.chr" is looked for
        // as "PARTY\hero.chr" on Windows.
        clickEntry(*form->findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles")),
                   QDir::toNativeSeparators(QString::fromUtf8(entry)));
    }
    void save() { clickButton(*form->findChild<QPushButton *>(QStringLiteral("Button1"))); }

    std::vector<bool> enabled()
    {
        std::vector<bool> states;
        for (int i = 0; i < 7; ++i)
            states.push_back(edit(i).isEnabled());
        return states;
    }
    QStringList texts()
    {
        QStringList all;
        for (int i = 0; i < 7; ++i)
            all.append(edit(i).text());
        return all;
    }
};

const std::vector<bool> AllDisabled(7, false);
const std::vector<bool> AllEnabled(7, true);

} // namespace

TEST_F(NamesmithWindow, StartsWithNothingOpenAndEverythingDisabled)
{
    open();
    EXPECT_EQ(form->windowTitle(), "Namesmith by Velmar");
    EXPECT_EQ(enabled(), AllDisabled);
    EXPECT_FALSE(form->findChild<QPushButton *>(QStringLiteral("Button1"))->isEnabled());
    EXPECT_EQ(edit(0).toolTip(), "Party member 1");
    EXPECT_EQ(edit(6).toolTip(), "Companion");
    EXPECT_EQ(tabOrderFrom(*form->findChild<QWidget *>(QStringLiteral("ListBoxFiles"))),
              (QStringList{"ListBoxFiles", "EditChar1", "EditChar2", "EditChar3", "EditChar4", "EditChar5", "EditChar6",
                           "EditCompanion", "Button1"}));
    // The button is disabled and no file is open, so this click must pass without any message.
    save();
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_F(NamesmithWindow, CharacterFileOpensOnlyItsOneNameAndSavesSixteenBytesAtSixteen)
{
    Bytes hero = characterRecord(1, "\xCE\x4F\x50\xC8\x43");
    // Filler up to 1800 bytes lets the comparison of the whole file catch a write that runs past
    // the name.
    hero.resize(1800, 0x33);
    const std::string path = folder.write("PARTY/hero.chr", hero);
    open();
    choose("PARTY/hero.chr");
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(edit(0).text(), "БОРИС");
    retype(edit(0), QStringLiteral("Ядвига и ещё десять"));
    EXPECT_EQ(edit(0).text(), "Ядвига и ещё де"); // 15 characters typed at most
    retype(edit(0), QStringLiteral("Ядвига"));
    save();
    // The typed name is stored in capitals, and a Cyrillic letter that looks like a Latin one
    // takes the Latin byte: the third letter of the name becomes 0x42, "B".
    putBytes(hero, 16, nameField("\xCC\xD2\x42\xC8\xCA\x41"));
    EXPECT_EQ(readFileBytes(path), hero);
    EXPECT_EQ(enabled(), AllDisabled);
    EXPECT_EQ(texts(), QStringList(7));
}

TEST_F(NamesmithWindow, SavedGameOfSevenShowsAndSavesEveryName)
{
    Bytes game = savedGame(FirstRecord, 7, 50);
    const std::string path = folder.write("S.GAM", game);
    open();
    choose("S.GAM");
    EXPECT_EQ(enabled(), AllEnabled);
    EXPECT_EQ(texts(), (QStringList{"НЕRО0", "НЕRО1", "НЕRО2", "НЕRО3", "НЕRО4", "НЕRО5", "НЕRО6"}));
    // Only places 6 and 1 are edited, one of them to nothing. The other five names are saved too
    // and must come out with the bytes they had.
    retype(edit(6), QStringLiteral("волк"));
    retype(edit(1), QString());
    save();
    putBytes(game, nameAt(6), nameField("BO\xCBK"));
    putBytes(game, nameAt(1), nameField(""));
    EXPECT_EQ(readFileBytes(path), game);

    // The save closed the file, so this reads the name back from disk. The lower-case letters
    // typed return as capitals.
    choose("S.GAM");
    EXPECT_EQ(edit(6).text(), "ВОЛК");
}

// The four places of absent names take no typing (their text would never be saved): they
// are read-only, say so in grey, and Tab passes them by. A click on one takes the focus
// from the name edited before, so that keys typed then rename nobody.
TEST_F(NamesmithWindow, SavedGameOfThreeShowsItsAbsentPlacesReadOnlyAndWritesOnlyItsThreeNames)
{
    Bytes game = savedGame(FirstRecord, 3);
    const std::string path = folder.write("S.GAM", game);
    open();
    choose("S.GAM");
    EXPECT_EQ(enabled(), AllEnabled);
    EXPECT_EQ(texts().mid(3), QStringList(4));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(edit(i).isReadOnly(), i >= 3) << i;
        EXPECT_EQ(edit(i).placeholderText(), i >= 3 ? "no character here" : "") << i;
    }
    EXPECT_EQ(tabOrderFrom(*form->findChild<QWidget *>(QStringLiteral("ListBoxFiles"))),
              (QStringList{"ListBoxFiles", "EditChar1", "EditChar2", "EditChar3", "Button1"}));
    // QApplication::focusWidget() is null unless a window of the program is active, so the focus
    // checks below have to wait for activation.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QStringList before = texts();
    edit(1).setFocus();
    QTest::mouseClick(&edit(3), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &edit(3));
    // End followed by Shift+Home would select the whole text of an editable field, and the typing
    // would then replace it. The keys go to whichever widget has the focus, so a click that left
    // it on edit 1 would rename that character.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ShiftModifier);
    typeText(*QApplication::focusWidget(), QStringLiteral("NEW"));
    EXPECT_EQ(texts(), before);
    retype(edit(0), QStringLiteral("FIRST"));
    save();
    EXPECT_TRUE(takeErrors().isEmpty());
    putBytes(game, nameAt(0), nameField("FIRST"));
    EXPECT_EQ(readFileBytes(path), game);
    EXPECT_EQ(texts(), QStringList(7));
    EXPECT_EQ(enabled(), AllDisabled);
}

TEST_F(NamesmithWindow, NameStartingAtTheEndOfTheFileReadsEmptyAndIsAppended)
{
    Bytes game = savedGame(FirstRecord, 3);
    // The file ends exactly where the fourth name would begin. Unlike the absent places of the
    // test before, this one can be edited, and saving it makes the file longer.
    game.resize(nameAt(3), 0x44);
    const std::string path = folder.write("S.GAM", game);
    open();
    choose("S.GAM");
    EXPECT_EQ(edit(3).text(), "");
    retype(edit(3), QStringLiteral("Ёж"));
    save();
    const Bytes appended = nameField("\x99\xD5");
    game.insert(game.end(), appended.begin(), appended.end());
    EXPECT_EQ(readFileBytes(path), game);
}

TEST_F(NamesmithWindow, FullFieldNameIsShownWholeAndSavedBackUnchanged)
{
    Bytes hero = characterRecord(1, "");
    // Sixteen letters fill the field and leave no terminating zero, so reading has to stop at the
    // field's length.
    putBytes(hero, 16, bytesOf("ABCDEFGHIJKLMNOP"));
    const std::string path = folder.write("HERO.CHR", hero);
    open();
    choose("HERO.CHR");
    EXPECT_EQ(edit(0).text(), "АВСDЕFGНIJКLМNОР");
    // Typing is limited to 15 characters, but a loaded name may have 16 and must not be cut to the
    // limit.
    typeText(edit(0), QStringLiteral("Z")); // no room to type more
    EXPECT_EQ(edit(0).text().size(), 16);
    save();
    EXPECT_EQ(readFileBytes(path), hero);
}

TEST_F(NamesmithWindow, OverLongNameStopsTheSaveBeforeAnyNameIsWritten)
{
    Bytes game = savedGame(FirstRecord, 3);
    const std::string path = folder.write("S.GAM", game);
    open();
    choose("S.GAM");
    // The first letter takes two bytes in the game's encoding: 2 + 14 = 16, which just fits. This
    // valid change must still stay unwritten while the third name is refused.
    retype(edit(0), QStringLiteral("ЫABCDEFGHIJKLMN"));
    // Also 15 characters, so the typing limit lets it through, but 2 * 2 + 13 = 17 bytes. The
    // length can only be judged after encoding.
    retype(edit(2), QStringLiteral("ЫЫABCDEFGHIJKLM"));
    save();
    EXPECT_EQ(takeErrors(),
              QStringList{QStringLiteral(
                  "The name \"ЫЫABCDEFGHIJKLM\" takes 17 bytes in the game's encoding; at most 16 fit.")});
    if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
        EXPECT_EQ(readFileBytes(path), game);
    }
    EXPECT_EQ(enabled(), AllEnabled);
    EXPECT_EQ(edit(2).text(), "ЫЫABCDEFGHIJKLM");
    EXPECT_EQ(form->focusWidget(), &edit(2)); // where the player shortens it
    EXPECT_EQ(edit(2).selectedText(), edit(2).text());

    // The refused save kept the file open and the texts in place, so shortening one name is enough
    // for the next save to write both changes.
    retype(edit(2), QStringLiteral("ЫЫ"));
    save();
    putBytes(game, nameAt(0), bytesOf("\xD0'ABCDEFGHIJKLMN")); // 16 bytes, no zero
    putBytes(game, nameAt(2), nameField("\xD0'\xD0'"));
    EXPECT_EQ(readFileBytes(path), game);
    EXPECT_TRUE(takeErrors().isEmpty());
}
