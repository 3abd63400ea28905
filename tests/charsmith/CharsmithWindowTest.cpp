/*
 * Drives the editor window with simulated keys and clicks, then compares what the widgets show and
 * the bytes left on disk. A typical test writes a file, calls open() and choose(), retypes some
 * edits and saves. Expected files are the original bytes changed at recordAt(slot) plus a field's
 * offset, so a stray write elsewhere in the file fails the test too. Edits pass from the widgets
 * into the slot when another slot is picked or the save runs. A successful save lets the file go,
 * so a test that continues has to choose again.
 */
#include "CharsmithFixture.h"
#include "FailingIo.h"
#include "platform/CodePage1251.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

namespace {

constexpr std::size_t FirstRecord = 100;
constexpr std::size_t RecordSize = gamedata::RecordSize;

// Slots lie back to back after the saved game's leading bytes: slot 0 starts at 100, slot 2 at 100
// + 2 * RecordSize.
std::size_t recordAt(int slot)
{
    return FirstRecord + static_cast<std::size_t>(slot) * RecordSize;
}

QStringList entries(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

QStringList chooserEntries(const QComboBox &chooser)
{
    QStringList texts;
    for (int i = 0; i < chooser.count(); ++i)
        texts.append(chooser.itemText(i));
    return texts;
}

} // namespace

TEST_F(CharsmithWindow, ListsCharacterFilesThenSavedGamesSubfoldersFirst)
{
    for (const char *name : {"PARTY/B.CHR", "a.chr", "Z.GAM", "SAVES/S.GAM", "X.TXT", "DEEP/SUB/C.CHR", "PARTY/N.GAM"})
        folder.write(name, {});
    open();
    // Within each kind, entries in subfolders come before the folder's own. The search goes one
    // folder deep, so DEEP/SUB/C.CHR is missing, and extensions match in either case, so a.chr is
    // listed.
    EXPECT_EQ(entries(files()), nativeEntries({"PARTY/B.CHR", "a.chr", "PARTY/N.GAM", "SAVES/S.GAM", "Z.GAM"}));
    EXPECT_FALSE(files().selectedEntry().has_value());
    EXPECT_EQ(form->windowTitle(), "Charsmith by Velmar v." SMITH_VERSION);
    EXPECT_EQ(form->size(), QSize(399, 398));
}

TEST_F(CharsmithWindow, TabMovesInReadingOrder)
{
    open();
    QStringList expected{"ListBoxFiles", "CBCharName", "EditName"};
    // Each row gives the codes of its left and right column; nullptr marks a row with one column.
    // The loop adds the edit ending in 2 before the one ending in 1, so the first row gives
    // EditCR2, EditCR1, EditSN2, EditSN1.
    const char *rows[][2] = {{"CR", "SN"}, {"WD", "AC"}, {"CH", "CL"},    {"DX", "AV"},   {"AG", "NE"},
                             {"IN", "CU"}, {"ST", "VI"}, {"LP", nullptr}, {"AP", nullptr}};
    for (const auto &row : rows)
        for (const char *code : row)
            if (code)
                expected << QStringLiteral("Edit%1").arg(code) + '2' << QStringLiteral("Edit%1").arg(code) + '1';
    expected << "ButtonSaveAvatar"
             << "ButtonLoadAvatar"
             << "Button1";
    EXPECT_EQ(tabOrderFrom(files()), expected);
}

TEST_F(CharsmithWindow, OpeningAndSavingWithoutChangeLeavesEveryByte)
{
    const Bytes game = savedGame(FirstRecord, 3);
    Bytes hero = characterRecord(9, "\xCE\x4F\x50\xC8\x43"); // БОРИС in the game's encoding
    hero.resize(1800, 0x5A);
    const std::string gamePath = folder.write("S.GAM", game);
    const std::string heroPath = folder.write("HERO.CHR", hero);
    open();

    choose("S.GAM");
    // The list names are shown converted as the name field is.
    EXPECT_EQ(chooserEntries(chooser()), (QStringList{"НЕRО0", "НЕRО1", "НЕRО2"}));
    EXPECT_EQ(control("EditName").text(), "НЕRО0");
    EXPECT_EQ(control("EditCR1").text(), QString::number(game[recordAt(0) + 52]));
    EXPECT_EQ(control("EditCR2").text(), QString::number(game[recordAt(0) + 53]));
    // A two-byte field is stored low byte first: offset 100 holds the low byte and 101 the high
    // one.
    EXPECT_EQ(control("EditAP2").text(), QString::number(game[recordAt(0) + 100] | game[recordAt(0) + 101] << 8));
    save();
    EXPECT_EQ(readFileBytes(gamePath), game);
    // The save also closes the file and empties the fields, so the next choice starts from a
    // window without a file.
    EXPECT_EQ(chooser().count(), 0);
    EXPECT_EQ(control("EditName").text(), "");

    choose("HERO.CHR");
    EXPECT_EQ(chooserEntries(chooser()), QStringList{"БОРИС"}); // stored: CE 4F 50 C8 43
    EXPECT_EQ(control("EditName").text(), "БОРИС");
    save();
    EXPECT_EQ(readFileBytes(heroPath), hero);
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_F(CharsmithWindow, EditsSurviveSwitchingAndTheSaveWritesEveryPresentSlot)
{
    Bytes game = savedGame(FirstRecord, 4);
    const std::string path = folder.write("S.GAM", game);
    open();
    choose("S.GAM");
    retype(control("EditName"), QStringLiteral("борис"));
    // The field is one byte wide, so 300 is kept as 300 - 256 = 44.
    retype(control("EditCR1"), QStringLiteral("300"));
    // Two bytes wide: 70000 - 65536 = 4464, which is 0x1170 and is stored as 70 11.
    retype(control("EditLP1"), QStringLiteral("70000"));
    retype(control("EditVI2"), QString());
    // Reading stops at nine digits, because the tenth would overflow 32 bits. 999999999 modulo
    // 65536 is 51711, or 0xC9FF, stored as FF C9.
    retype(control("EditAP2"), QStringLiteral("9999999999"));
    // Picking another slot stores the shown one first. Coming back to slot 0 then shows the stored
    // values, so the wrapped numbers and the capital letters appear before anything is saved.
    pickWithKeyboard(chooser(), 2);
    retype(control("EditSN1"), QStringLiteral("7"));
    pickWithKeyboard(chooser(), 0);
    EXPECT_EQ(control("EditName").text(), "БОРИС");
    EXPECT_EQ(control("EditCR1").text(), "44");
    EXPECT_EQ(control("EditLP1").text(), "4464");
    EXPECT_EQ(control("EditVI2").text(), "0");
    EXPECT_EQ(control("EditAP2").text(), "51711");
    save();

    // Only the edited bytes of slots 0 and 2 change in the expected file. Slots 1 and 3 are
    // written as well and must come out as they were.
    putBytes(game, recordAt(0) + 16, nameField("\xCE\x4F\x50\xC8\x43"));
    game[recordAt(0) + 52] = 44;
    putBytes(game, recordAt(0) + 94, {0x70, 0x11});
    game[recordAt(0) + 92] = 0;
    putBytes(game, recordAt(0) + 100, {0xFF, 0xC9});
    game[recordAt(2) + 73] = 7;
    EXPECT_EQ(readFileBytes(path), game);
}

TEST_F(CharsmithWindow, ValueEditsTakeOnlyDigitsAndEditingKeys)
{
    folder.write("HERO.CHR", characterRecord(1, "A"));
    open();
    choose("HERO.CHR");
    QLineEdit &edit = control("EditLP1");
    retype(edit, QStringLiteral("1a -2+x 3"));
    EXPECT_EQ(edit.text(), "123");
    // From 123 with the cursor at the end: Left and Backspace remove the 2, Home and Delete remove
    // the 1, and the 9 goes in before the 3.
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, QStringLiteral("9"));
    EXPECT_EQ(edit.text(), "93");
    typeText(control("EditName"), QStringLiteral("x 1"));
    EXPECT_EQ(control("EditName").text(), "Аx 1"); // the game's A shows as the Cyrillic А

    // Tab still moves on from a value edit.
    form->activateWindow();
    // Qt reports a focus widget only while a window of the program is active, so the check below
    // has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &control("EditAP2"));
}

// The shortcuts of every edit work in the value edits too; a paste keeps its digits only.
TEST_F(CharsmithWindow, ValueEditsKeepTheDesktopsShortcutsAndPasteDigitsOnly)
{
    folder.write("HERO.CHR", characterRecord(1, "A"));
    open();
    choose("HERO.CHR");
    QLineEdit &edit = control("EditCR1");
    retype(edit, QStringLiteral("255"));
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("300"));
    EXPECT_EQ(edit.text(), "300");
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "300");
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "");
    // Undo brings the cut text back, so the digit filter must leave the edit's own undo history
    // working.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "300");

    struct Case {
        const char *pasted;
        const char *shown;
    };
    // Only the digits 0 to 9 count: the Arabic-Indic digits of the last case are dropped like
    // letters.
    const Case cases[] = {{"42", "42"}, {" 1 024\n", "1024"}, {"-7", "7"}, {"abc", ""}, {"١٢", ""}};
    for (const Case &c : cases) {
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown)) << c.pasted;
    }
    retype(edit, QStringLiteral("12"));
    edit.setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("x9y"));
    edit.paste();
    EXPECT_EQ(edit.text(), "192");
    // The cursor moves on by the one digit kept, from 1 to 2, and not by the three characters
    // pasted.
    EXPECT_EQ(edit.cursorPosition(), 2);
}

TEST_F(CharsmithWindow, SavedGameWithoutCharactersListsNoneAndSaveWritesNothing)
{
    const Bytes game = savedGame(FirstRecord, 0);
    const std::string path = folder.write("S.GAM", game);
    open();
    choose("S.GAM");
    EXPECT_EQ(chooser().count(), 0);
    save();
    EXPECT_EQ(readFileBytes(path), game);
    // Opening for writing would throw if the window still held the file, so a save with no slots
    // to write must close it all the same.
    EXPECT_NO_THROW(platform::TFileStream(path, platform::fmOpenReadWrite)); // closed again
    save();                                                                  // no file open: nothing, and no message
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_F(CharsmithWindow, ShortCharacterFileBecomesOneWholeRecord)
{
    const std::string path = folder.write("HERO.CHR", bytesOf("TINY"));
    open();
    choose("HERO.CHR");
    EXPECT_EQ(chooser().count(), 1);
    save();
    // Bytes the short file lacks count as zero, so the four bytes grow to a full record on the
    // save.
    Bytes expected(RecordSize, 0);
    putBytes(expected, 0, bytesOf("TINY"));
    EXPECT_EQ(readFileBytes(path), expected);
}

TEST_F(CharsmithWindow, OverLongNameIsRefusedBeforeAnythingIsStoredOrWritten)
{
    const Bytes game = savedGame(FirstRecord, 3);
    const std::string path = folder.write("S.GAM", game);
    open();
    choose("S.GAM");
    retype(control("EditCR1"), QStringLiteral("5"));
    // Ы takes two bytes in the game's encoding, D0 and an apostrophe, so nine of them need 18.
    retype(control("EditName"), QStringLiteral("ЫЫЫЫЫЫЫЫЫ"));
    const QString refusal =
        QStringLiteral("The name \"ЫЫЫЫЫЫЫЫЫ\" takes 18 bytes in the game's encoding; at most 16 fit.");

    save();
    EXPECT_EQ(takeErrors(), QStringList{refusal});
    if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
        EXPECT_EQ(readFileBytes(path), game);
    }
    EXPECT_THROW(platform::TFileStream(path, platform::fmOpenReadWrite), platform::EFOpenError); // still open

    // Changing the slot has to store the shown one first. When the name is refused, the chooser
    // goes back to slot 0 and the other edits stay as typed.
    pickWithKeyboard(chooser(), 1);
    EXPECT_EQ(takeErrors(), QStringList{refusal});
    EXPECT_EQ(chooser().currentIndex(), 0);
    EXPECT_EQ(control("EditCR1").text(), "5");

    // Eight letters make exactly 16 bytes, the longest name accepted, with no room left for an end
    // mark.
    retype(control("EditName"), QStringLiteral("ЫЫЫЫЫЫЫЫ"));
    save();
    Bytes expected = game;
    putBytes(expected, recordAt(0) + 16, bytesOf("\xD0'\xD0'\xD0'\xD0'\xD0'\xD0'\xD0'\xD0'"));
    expected[recordAt(0) + 52] = 5;
    EXPECT_EQ(readFileBytes(path), expected);
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_F(CharsmithWindow, EditingKeysWorkInTheValueEditsWithTheTextX11GivesThem)
{
    folder.write("HERO.CHR", characterRecord(1, "A"));
    open();
    choose("HERO.CHR");
    QLineEdit &edit = control("EditLP1");
    retype(edit, QStringLiteral("12345"));
    // X11 sends a control character as the text of keys such as Delete and Backspace. A filter
    // that looked only for digits in the text would swallow these keys.
    pressAsX11(edit, Qt::Key_Home);
    pressAsX11(edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "2345");
    pressAsX11(edit, Qt::Key_End);
    // The digits form one word, so Ctrl+Left jumps from the end to the start.
    pressAsX11(edit, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(edit.cursorPosition(), 0);
    pressAsX11(edit, Qt::Key_Right, Qt::ShiftModifier);
    pressAsX11(edit, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit.selectedText(), "23");
    pressAsX11(edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "45");
    pressAsX11(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "45"); // at the start: nothing before the cursor
    // These keys must neither insert anything nor move the cursor: the 7 typed next still lands in
    // front of 45.
    for (const int key : {Qt::Key_Insert, Qt::Key_PageUp, Qt::Key_PageDown})
        pressAsX11(edit, key);
    QTest::keyClicks(&edit, QStringLiteral("7"));
    EXPECT_EQ(edit.text(), "745");
}

// What a value edit shows is what the save writes: once the edit loses the focus (and before
// any store) its text becomes the number the field will hold; a too large one wraps.
TEST_F(CharsmithWindow, AValueEditShowsTheNumberTheSaveWritesOnceItLosesTheFocus)
{
    Bytes hero = characterRecord(1, "A");
    const std::string path = folder.write("HERO.CHR", hero);
    open();
    choose("HERO.CHR");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    struct Case {
        const char *edit;
        QString typed;
        QString shown;
    };
    const Case cases[] = {{"EditCR1", "300", "44"}, {"EditWD1", "", "0"}, {"EditLP1", "70000", "4464"}};
    for (const Case &c : cases) {
        QLineEdit &edit = control(c.edit);
        edit.setFocus();
        retype(edit, c.typed);
        QTest::keyClick(&edit, Qt::Key_Tab);
        EXPECT_EQ(edit.text(), c.shown) << c.edit;
    }
    QLineEdit &cr2 = control("EditCR2");
    // Typing 100 after the 1 of 10 gives 11000. The field is one byte wide, and 11000 - 42 * 256 =
    // 248.
    retype(cr2, QStringLiteral("10"));
    cr2.setCursorPosition(1); // a click inside the number
    typeText(cr2, QStringLiteral("100"));
    ASSERT_EQ(cr2.text(), "11000");
    save(); // the store reads what the edit shows after the same conversion
    hero[52] = 44;
    hero[53] = 248;
    hero[55] = 0;
    hero[94] = 0x70; // 4464, little-endian
    hero[95] = 0x11;
    EXPECT_EQ(readFileBytes(path), hero);
}

// Every value edit and label says what it holds, by the caption shown beside it, also to a
// screen reader.
TEST_F(CharsmithWindow, ValueEditsAndLabelsSayTheirCodeWhichValueAndRange)
{
    open();
    // The range follows the width of the field: one byte gives 0-255, two bytes give 0-65535. The
    // tip starts with the caption on screen, not with the code in the widget's name.
    const std::pair<const char *, const char *> tips[] = {
        {"EditCR1", "MЖ, first value: 0-255; a larger number wraps around"},
        {"EditVI2", "ВС, second value: 0-255; a larger number wraps around"},
        {"EditLP1", "ОЖ, first value: 0-65535; a larger number wraps around"},
        {"EditAP2", "ОА, second value: 0-65535; a larger number wraps around"},
    };
    for (const auto &[name, tip] : tips) {
        EXPECT_EQ(control(name).toolTip(), tip);
        EXPECT_EQ(control(name).accessibleName(), tip);
    }
    // The label names the second value first, the same order in which Tab reaches the two edits.
    EXPECT_EQ(control<QLabel>("LabelCR").toolTip(), "MЖ: second value, then first value");
}
