// A character moved between game files through the chooser's menu: exported as a character
// file of its own (its edits stored first), imported from a character file or a chosen slot
// of a saved game into the shown slot, byte for byte, the bytes no field names included; a
// file without a whole record is refused with nothing changed.
#include "CharsmithFixture.h"
#include "gui/FileDialog.h"

#include <QAction>

namespace {

constexpr std::size_t RecordSize = gamedata::RecordSize;

class CharacterExchange : public CharsmithWindow {
protected:
    Bytes game = savedGame(100, 3);
    std::string gamePath = folder.write("S.GAM", game);

    void TearDown() override
    {
        gui::FileDialog::setAnswerer(nullptr);
        CharsmithWindow::TearDown();
    }
    Bytes recordOf(const Bytes &bytes, std::size_t slot) const
    {
        const auto at = static_cast<std::ptrdiff_t>(100 + slot * RecordSize);
        return Bytes(bytes.begin() + at, bytes.begin() + at + static_cast<std::ptrdiff_t>(RecordSize));
    }
    // Runs the chooser's menu entry `index` (0 export, 1 import) with the dialog answered by `path`.
    void runMenu(int index, const std::string &path)
    {
        gui::FileDialog::setAnswerer(
            [path](const gui::FileDialog &) { return std::optional(QString::fromStdString(path)); });
        chooser().actions().at(index)->trigger();
    }
};

} // namespace

TEST_F(CharacterExchange, ASlotGoesOutAsACharacterFileWithItsEditsAndComesBackByteForByte)
{
    open();
    choose("S.GAM");
    pickWithKeyboard(chooser(), 1);
    retype(control("EditCR1"), QStringLiteral("9"));
    const std::string hero = folder.path() + "OUT.CHR";
    runMenu(0, hero);
    Bytes expected = recordOf(game, 1);
    expected[52] = 9;
    EXPECT_EQ(readFileBytes(hero), expected);

    // Into slot 2 of the same file: the record, its names and its uninterpreted bytes.
    pickWithKeyboard(chooser(), 2);
    runMenu(1, hero);
    EXPECT_EQ(chooser().itemText(2), chooser().itemText(1));
    EXPECT_TRUE(form->isWindowModified());
    save();
    Bytes saved = readFileBytes(gamePath);
    EXPECT_EQ(recordOf(saved, 2), expected);
    EXPECT_EQ(recordOf(saved, 1), expected);
    EXPECT_EQ(recordOf(saved, 0), recordOf(game, 0));
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_F(CharacterExchange, ASlotOfASavedGameIsChosenAndAShortFileIsRefused)
{
    const Bytes other = savedGame(64, 2);
    const std::string otherPath = folder.write("other/O.GAM", other);
    folder.write("SHORT.CHR", Bytes(1000, 7));
    open();
    choose("S.GAM");
    runMenu(1, folder.path() + "SHORT.CHR");
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_FALSE(form->isWindowModified());

    answerQuestions({"НЕRО1"});
    runMenu(1, otherPath);
    EXPECT_EQ(takeQuestions().size(), 1);
    save();
    const Bytes saved = readFileBytes(gamePath);
    const auto at = static_cast<std::ptrdiff_t>(64 + RecordSize);
    EXPECT_EQ(recordOf(saved, 0),
              Bytes(other.begin() + at, other.begin() + at + static_cast<std::ptrdiff_t>(RecordSize)));
    EXPECT_EQ(recordOf(saved, 1), recordOf(game, 1));
}

// Every export asks before it replaces a file, and suggests a name the DOS game can list in
// the game folder; every dialog says what it is for.
TEST_F(CharacterExchange, AnExportAsksBeforeReplacingAndSuggestsAnEightThreeNameInTheGameFolder)
{
    open();
    choose("S.GAM");
    retype(control("EditName"), QStringLiteral("Sir Lancelot"));
    std::vector<gui::FileDialog> shown;
    const std::string taken = folder.write("TAKEN.CHR", Bytes(10, 1));
    gui::FileDialog::setAnswerer([&](const gui::FileDialog &dialog) {
        shown.push_back(dialog);
        return std::optional(QString::fromStdString(taken));
    });
    for (const char *answer : {"Cancel", "Replace"}) {
        answerQuestions({answer});
        chooser().actions().at(0)->trigger();
        EXPECT_EQ(takeQuestions(), QStringList{QStringLiteral("\"%1\" already exists. Replace it?")
                                                   .arg(QDir::toNativeSeparators(QString::fromStdString(taken)))});
    }
    EXPECT_EQ(readFileBytes(taken).size(), RecordSize); // replaced only after the "Replace"
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().FileName, QDir::toNativeSeparators(QString::fromStdString(folder.path() + "SIR_LANC.CHR")));
    EXPECT_FALSE(shown.front().Title.isEmpty());

    runMenu(1, folder.path() + "TAKEN.CHR"); // the import starts in the game folder too
    gui::FileDialog::setAnswerer([&](const gui::FileDialog &dialog) {
        shown.push_back(dialog);
        return std::nullopt;
    });
    chooser().actions().at(1)->trigger();
    EXPECT_EQ(gui::fileSystemName(shown.back().InitialDir), folder.path());
    EXPECT_FALSE(shown.back().Title.isEmpty());
}
