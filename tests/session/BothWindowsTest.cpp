// What both windows do with a game file, run over each: a file that cannot be opened or
// read leaves no file open, an unfinished save is put back and told, a failed save keeps
// the edits for a second one, and unsaved edits are asked about before they would be lost.
#include "FailingIo.h"
#include "GameFixtures.h"
#include "OtherProcess.h"
#include "TempFolder.h"
#include "WidgetTestSupport.h"
#include "charsmith/ui/Unit1.h"
#include "gamedata/GameFile.h"
#include "gui/FileListBox.h"
#include "namesmith/ui/Unit1.h"
#include "platform/Backups.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

constexpr std::size_t FirstRecord = 100;

// One window and how a test edits it and sees what it shows.
struct WindowCase {
    const char *name;
    std::function<std::unique_ptr<QWidget>(const std::string &folder)> make;
    const char *editName; // the edit a test types into
    QString typed;        // what it types there
    // Where in a saved game of savedGame(FirstRecord, ...) that edit lands, and its bytes.
    std::size_t editOffset;
    Bytes editBytes;
    // The bytes a read may take before it fails inside the first record or name.
    long readBeforeFailing;
};

void PrintTo(const WindowCase &window, std::ostream *out)
{
    *out << window.name;
}

std::size_t recordAt(int slot)
{
    return FirstRecord + static_cast<std::size_t>(slot) * gamedata::RecordSize;
}

const WindowCase Cases[] = {
    {"Charsmith", [](const std::string &folder) { return std::make_unique<charsmith::TForm1>(folder); }, "EditCR1",
     QStringLiteral("5"), recordAt(0) + 52, Bytes{5}, 4 + gamedata::RecordSize},
    {"Namesmith", [](const std::string &folder) { return std::make_unique<namesmith::TForm1>(folder); }, "EditChar2",
     QStringLiteral("NEW"), recordAt(1) + 16, nameField("NEW"), 4 + 16},
};

class BothWindows : public ::testing::TestWithParam<WindowCase> {
protected:
    TempFolder folder;
    std::unique_ptr<QWidget> form;

    void SetUp() override
    {
        takeErrors();
        takeQuestions();
    }
    void open()
    {
        form = GetParam().make(folder.path());
        form->show();
    }
    void choose(const char *entry)
    {
        clickEntry(*form->findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles")),
                   QDir::toNativeSeparators(QString::fromUtf8(entry)));
    }
    void save() { clickButton(*form->findChild<QPushButton *>(QStringLiteral("Button1"))); }
    QLineEdit &edited() { return *form->findChild<QLineEdit *>(QString::fromLatin1(GetParam().editName)); }
    void edit() { retype(edited(), GetParam().typed); }
    Bytes withEdit(Bytes game) const
    {
        putBytes(game, GetParam().editOffset, GetParam().editBytes);
        return game;
    }
    // No file is shown: every edit empty and disabled, the chooser (if any) empty.
    bool showsNoFile()
    {
        for (QLineEdit *edit : form->findChildren<QLineEdit *>())
            if (!edit->text().isEmpty() || edit->isEnabled())
                return false;
        const auto *chooser = form->findChild<QComboBox *>();
        return !chooser || chooser->count() == 0;
    }
};

std::string caseName(const ::testing::TestParamInfo<WindowCase> &info)
{
    return info.param.name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, BothWindows, ::testing::ValuesIn(Cases), caseName);

TEST_P(BothWindows, AFileInUseGivesTheOpenErrorAndNoFileIsOpen)
{
    const std::string path = folder.write("S.GAM", savedGame(FirstRecord, 2));
    folder.write("HERO.CHR", characterRecord(1, "A"));
    open();
    choose("HERO.CHR");
    platform::TFileStream holder(path, platform::fmOpenReadWrite);
    choose("S.GAM");
    EXPECT_EQ(takeErrors(), QStringList{QString::fromStdString("Cannot open file \"" + path +
                                                               "\". The file is in use by another program.")});
    EXPECT_TRUE(showsNoFile());
    save();
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_P(BothWindows, AReadErrorWhileOpeningClosesTheFileAndShowsNone)
{
    const std::string path = folder.write("S.GAM", savedGame(FirstRecord, 3));
    open();
    {
        FailingIo io(FailingIo::What::Reads, GetParam().readBeforeFailing);
        choose("S.GAM");
    }
    EXPECT_EQ(takeErrors(), QStringList{QString::fromStdString("Cannot read file \"" + path + "\". " +
                                                               textOf(platform::ErrorKind::DeviceError) + ".")});
    EXPECT_TRUE(showsNoFile());
    EXPECT_FALSE(held(path));
}

TEST_P(BothWindows, AFileWhoseLastSaveDidNotFinishIsPutBackAndSaysSo)
{
    const Bytes game = savedGame(FirstRecord, 7);
    const std::string path = folder.write("S.GAM", game);
    leaveUnfinishedSave(path);
    ASSERT_NE(readFileBytes(path), game);
    open();
    choose("S.GAM");
    EXPECT_EQ(takeErrors(), QStringList{QString::fromStdString(gamedata::UnfinishedSaveText(path).Text())});
    if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
        EXPECT_EQ(readFileBytes(path), game);
    }
    EXPECT_FALSE(showsNoFile());
}

TEST_P(BothWindows, AFailedSaveIsReportedKeepsTheEditsAndASecondSaveWrites)
{
    const Bytes game = savedGame(FirstRecord, 3);
    const std::string path = folder.write("S.GAM", game);
    open();
    choose("S.GAM");
    edit();
    for (const platform::ErrorKind kind : {platform::ErrorKind::NoSpace, platform::ErrorKind::DeviceError}) {
        {
            FailingIo io(FailingIo::What::FirstFlushInPlace, 0, kind);
            save();
        }
        EXPECT_EQ(takeErrors(), QStringList{QString::fromStdString("Cannot write file \"" + path + "\". " +
                                                                   textOf(kind) + ". The file was left as it was.")});
        if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
            EXPECT_EQ(readFileBytes(path), game);
        }
        EXPECT_EQ(edited().text(), GetParam().typed);
        EXPECT_TRUE(held(path));
    }
    save();
    EXPECT_EQ(readFileBytes(path), withEdit(game));
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_P(BothWindows, ChoosingAFileAgainWithUnsavedEditsAsksAndDiscardDropsThem)
{
    const Bytes game = savedGame(FirstRecord, 2);
    const std::string path = folder.write("S.GAM", game);
    folder.write("HERO.CHR", characterRecord(1, "X"));
    open();
    choose("S.GAM");
    const QString shown = edited().text();
    edit();
    answerQuestions({"Discard", "Discard"});
    choose("S.GAM");
    EXPECT_EQ(edited().text(), shown);
    edit();
    choose("HERO.CHR");
    choose("S.GAM");
    EXPECT_EQ(takeQuestions(), QStringList({"Save changes to \"S.GAM\"?", "Save changes to \"S.GAM\"?"}));
    save();
    save();
    EXPECT_EQ(readFileBytes(path), game);
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_P(BothWindows, UnsavedEditsAreSavedOnAnswerSaveAndByCtrlS)
{
    const Bytes game = savedGame(FirstRecord, 3);
    const std::string path = folder.write("S.GAM", game);
    folder.write("HERO.CHR", characterRecord(1, "X"));
    open();
    choose("HERO.CHR");
    choose("S.GAM"); // no change yet: no question
    edit();
    answerQuestions({"Save"});
    choose("HERO.CHR");
    EXPECT_EQ(takeQuestions(), QStringList{"Save changes to \"S.GAM\"?"});
    EXPECT_EQ(readFileBytes(path), withEdit(game));

    folder.write("S.GAM", game);
    choose("S.GAM");
    edit();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(&edited(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFileBytes(path), withEdit(game));
    EXPECT_FALSE(held(path));
    EXPECT_TRUE(showsNoFile());
    EXPECT_TRUE(takeQuestions().isEmpty());
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_P(BothWindows, TheTitleNamesTheOpenFileMarksUnsavedEditsAndSaysWhatASaveDid)
{
    folder.write("SAVES/S.GAM", savedGame(FirstRecord, 3));
    open();
    const QString caption = form->windowTitle();
    choose("SAVES/S.GAM");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("S.GAM[*] \u2014 ") + caption);
    EXPECT_FALSE(form->isWindowModified());
    edit();
    EXPECT_TRUE(form->isWindowModified());
    save();
    // The emptied window says what the save did until another file is chosen.
    const QRegularExpression saved(QStringLiteral("^Saved S\\.GAM at \\S.*; copy No\\. 1 in backups — ") +
                                   QRegularExpression::escape(caption) + QLatin1Char('$'));
    EXPECT_TRUE(saved.match(form->windowTitle()).hasMatch()) << form->windowTitle().toStdString();
    EXPECT_FALSE(form->isWindowModified());
    choose("SAVES/S.GAM");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("S.GAM[*] — ") + caption);
}

// A journal that cannot be made (a folder holds its name) is one question: Cancel writes
// nothing and keeps the edit; Save writes with the backup copy alone.
TEST_P(BothWindows, NoPlaceForTheJournalIsAskedOnceAndSaveGoesOnWithTheCopy)
{
    const Bytes game = savedGame(FirstRecord, 3);
    const std::string path = folder.write("S.GAM", game);
    const std::string journal = folder.makeFolder("S.GAM.journal");
    open();
    choose("S.GAM");
    edit();
    const QString question = QString::fromStdString(
        "No rollback journal can be made (Cannot create file \"" + journal +
        "\". It is a folder, not a regular file). Save without it? A crash during this save could leave the file "
        "damaged.");
    answerQuestions({"Cancel"});
    save();
    EXPECT_EQ(takeQuestions(), QStringList{question});
    EXPECT_EQ(edited().text(), GetParam().typed);
    answerQuestions({"Save"});
    save();
    EXPECT_EQ(takeQuestions(), QStringList{question});
    EXPECT_EQ(readFileBytes(path), withEdit(game));
    EXPECT_EQ(platform::BackupCopies(path).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(platform::PathOf(journal)));
    // The folder in the journal's place is told once, at the open.
    EXPECT_EQ(takeErrors(), QStringList{QString::fromStdString(journalFolderNotice(path, journal))});
}
