// Pointing the editor at another game folder: Ctrl+O and the list's menu with a folder
// dialog, and a dropped folder or game file (its own folder is listed, the file opened);
// unsaved edits are asked about first.
#include "CharsmithFixture.h"
#include "platform/Paths.h"
#include "session/window/StartFolder.h"

#include <QAction>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

class OtherGameFolder : public CharsmithWindow {
protected:
    // The base class has already made the temporary folder when this runs. The closing delimiter
    // lets the path be compared with the list's tool tip and joined with a file name.
    std::string other = folder.makeFolder("other") + platform::PathDelim;
    Bytes game = savedGame(100, 2);

    void SetUp() override
    {
        CharsmithWindow::SetUp();
        folder.write("HERE.GAM", savedGame(100, 1));
        folder.write("other/SAVES/THERE.GAM", game);
        folder.write("other/HERO.CHR", characterRecord(1, "A"));
    }
    void TearDown() override
    {
        // The answerer is shared by all dialogs and may refer to locals of the finished test, so
        // it must not stay for the next one.
        gui::FileDialog::setAnswerer(nullptr);
        CharsmithWindow::TearDown();
    }
    QStringList listed()
    {
        QStringList texts;
        for (int i = 0; i < files().count(); ++i)
            texts.append(files().item(i)->text());
        return texts;
    }
    // Sends the two events of a real drop straight to the form. The events only point to the data,
    // which therefore has to live until both are handled. If the form does not accept the first,
    // the helper stops and no drop follows.
    void drop(const std::string &path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &dropped);
    }
};

} // namespace

TEST_F(OtherGameFolder, CtrlOAndTheListsMenuListAChosenFolder)
{
    open();
    EXPECT_EQ(files().toolTip().toStdString(), folder.path());
    std::vector<gui::FileDialog::Kind> asked;
    gui::FileDialog::setAnswerer([&](const gui::FileDialog &dialog) -> std::optional<QString> {
        asked.push_back(dialog.kind());
        return QString::fromStdString(other);
    });
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(&files(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(listed(), nativeEntries({"HERO.CHR", "SAVES/THERE.GAM"}));
    EXPECT_EQ(files().toolTip().toStdString(), other);
    choose("SAVES/THERE.GAM");
    EXPECT_EQ(chooser().count(), 2);

    // This answerer does not add to the list of kinds, which is why a single Folder entry is
    // expected at the end although two dialogs were answered.
    gui::FileDialog::setAnswerer(
        [&](const gui::FileDialog &) { return std::optional(QString::fromStdString(folder.path())); });
    ASSERT_EQ(files().actions().size(), 6); // the folder, the restore, the two languages, help, about
    EXPECT_EQ(files().actions().first()->text(), "Open game folder...");
    files().actions().first()->trigger();
    // Seen from the first folder, other/SAVES/THERE.GAM lies two folders down and is not listed,
    // while other/HERO.CHR is.
    EXPECT_EQ(listed(), nativeEntries({"other/HERO.CHR", "HERE.GAM"}));
    EXPECT_EQ(asked, std::vector<gui::FileDialog::Kind>{gui::FileDialog::Kind::Folder});
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_F(OtherGameFolder, ADroppedGameFileIsOpenedInItsFolderAfterTheQuestion)
{
    open();
    choose("HERE.GAM");
    retype(control("EditCR1"), QStringLiteral("3"));
    // Cancel has to stop the whole drop: the old list and the unsaved 3 both stay.
    answerQuestions({"Cancel"});
    drop(other + nativePath("SAVES/THERE.GAM"));
    EXPECT_EQ(listed(), nativeEntries({"other/HERO.CHR", "HERE.GAM"}));
    EXPECT_EQ(control("EditCR1").text(), "3");

    answerQuestions({"Discard"});
    drop(other + nativePath("SAVES/THERE.GAM"));
    // Nothing took the questions after the first drop, so both are still there, one for Cancel and
    // one for Discard.
    EXPECT_EQ(takeQuestions(), (QStringList{"Save changes to \"HERE.GAM\"?", "Save changes to \"HERE.GAM\"?"}));
    EXPECT_EQ(listed(), (QStringList{"THERE.GAM"})); // a game file's own folder is listed
    EXPECT_EQ(files().selectedEntry(), "THERE.GAM");
    EXPECT_EQ(chooser().count(), 2);

    // For a dropped folder the list starts at that folder, so the saved game now shows with its
    // SAVES part.
    drop(other);
    EXPECT_EQ(listed(), nativeEntries({"HERO.CHR", "SAVES/THERE.GAM"}));
    EXPECT_TRUE(takeErrors().isEmpty());
}

// A folder without game files (the program's own, at the first start) says how to go on,
// and the folder dialog starts in the game folder used last, else in the home folder.
TEST_F(OtherGameFolder, AnEmptyListSaysHowToGoOnAndTheDialogStartsWhereTheGamesAre)
{
    const std::string empty = folder.makeFolder("empty") + platform::PathDelim;
    session::rememberGameFolder(other);
    // Made by hand because open() uses the fixture's own folder, which has game files to list.
    form = std::make_unique<charsmith::TForm1>(empty);
    form->show();
    EXPECT_EQ(files().count(), 0);
    const QImage blank = files().viewport()->grab().toImage();
    // Compares a point in the middle of the top text line with one in the bottom left corner; in
    // an empty list without guidance both would have the same background colour.
    EXPECT_NE(blank.pixel(blank.width() / 2, 12), blank.pixel(2, blank.height() - 2)); // the guidance is drawn
    QStringList started;
    gui::FileDialog::setAnswerer([&](const gui::FileDialog &dialog) -> std::optional<QString> {
        started.append(dialog.InitialDir + QLatin1Char('|') + dialog.Title);
        // No answer means the dialog was cancelled, so the window keeps its folder and only the
        // place where the dialog started is recorded.
        return std::nullopt;
    });
    form->findChild<QListWidget *>()->actions().first()->trigger();
    // The remembered folder does not exist, so the next dialog has to fall back to the home
    // folder.
    session::rememberGameFolder(folder.path() + "gone" + platform::PathDelim);
    form = std::make_unique<charsmith::TForm1>(empty);
    form->findChild<QListWidget *>()->actions().first()->trigger();
    // This window's own folder holds game files, so the dialog starts there, although the folder
    // remembered above is missing.
    form = std::make_unique<charsmith::TForm1>(other);
    form->findChild<QListWidget *>()->actions().first()->trigger();
    EXPECT_EQ(started, (QStringList{QString::fromStdString(other) + "|Choose the game folder",
                                    QDir::homePath() + "|Choose the game folder",
                                    QString::fromStdString(other) + "|Choose the game folder"}));
}
