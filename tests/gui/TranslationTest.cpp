// The languages: the messages of the file layers shown in Russian piece by piece, with
// quoted paths and names untouched and numbers kept; the program's own texts otherwise.
#include "WidgetTestSupport.h"
#include "gui/Translation.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Translation : public ::testing::Test {
protected:
    // The language outlives a test, so it is put back here; TearDown also runs when an ASSERT ends
    // the test early.
    void TearDown() override { gui::setLanguage(QString()); }
};

} // namespace

// Runs one table under three settings: Russian must give the second column, while English and the
// reset state must give the first column back unchanged.
TEST_F(Translation, MessagesOfTheFileLayersReadInRussianAroundTheirQuotedPaths)
{
    struct Case {
        QString english;
        QString russian;
    };
    // The first path contains a sentence that is itself translated at the end of the same message,
    // so replacing text without regard to quotes would damage the path. The second message has no
    // final full stop and must not gain one. The backup question carries a whole message in
    // brackets, which must be translated inside it.
    const Case cases[] = {
        {"Cannot write file \"/games/The file was left as it was/A.GAM\". No space left on device. The file was "
         "left as it was.",
         "Не удаётся записать файл \"/games/The file was left as it was/A.GAM\". На устройстве не осталось места. "
         "Файл оставлен без изменений."},
        {"Cannot open file \"C:\\GAME\\B.CHR\". The file is in use by another program",
         "Не удаётся открыть файл \"C:\\GAME\\B.CHR\". Файл занят другой программой"},
        {"The name \"ЫЫЫЫЫЫЫЫЫ\" takes 18 bytes in the game's encoding; at most 16 fit.",
         "Имя \"ЫЫЫЫЫЫЫЫЫ\" занимает 18 байт в кодировке игры; помещается не более 16."},
        {"A rollback journal of \"/g/S.GAM\" does not match the file (it changed since that save); the file was "
         "left as it is and the journal kept as \"/g/S.GAM.journal.kept\".",
         "Журнал отката файла \"/g/S.GAM\" не совпадает с файлом (файл изменился после того сохранения); файл "
         "оставлен как есть, а журнал сохранён как \"/g/S.GAM.journal.kept\"."},
        {"No backup copy could be made (Cannot create folder \"/g/backups\". Permission denied). Save without one?",
         "Не удалось сделать резервную копию (Не удаётся создать папку \"/g/backups\". Доступ запрещён). Сохранить "
         "без неё?"},
        {"The portrait must be 32 by 32 pixels; \"big.bmp\" is 64 by 48.",
         "Портрет должен быть размером 32 на 32 точки; \"big.bmp\" имеет размер 64 на 48."},
        // A piece without a translation (a system's text we do not know) stays as it is.
        {"Cannot read file \"/g/A.GAM\". Stale file handle.", "Не удаётся прочитать файл \"/g/A.GAM\". Stale file handle."},
    };
    // An ASSERT, because without Russian loaded every comparison below would fail for the same
    // reason.
    ASSERT_TRUE(gui::setLanguage(QStringLiteral("ru")));
    for (const Case &c : cases)
        EXPECT_EQ(gui::localizedMessage(c.english), c.russian);
    ASSERT_TRUE(gui::setLanguage(QStringLiteral("en")));
    for (const Case &c : cases)
        EXPECT_EQ(gui::localizedMessage(c.english), c.english);
    ASSERT_TRUE(gui::setLanguage(QString()));
    EXPECT_EQ(gui::localizedMessage(cases[0].english), cases[0].english);
}

TEST_F(Translation, OnlyTheOfferedLanguagesLoadAndQtsOwnDialogsFollow)
{
    // A refused language returns false and leaves the current one as it was.
    EXPECT_FALSE(gui::setLanguage(QStringLiteral("de")));
    EXPECT_EQ(gui::currentLanguage(), "");
    ASSERT_TRUE(gui::setLanguage(QStringLiteral("ru")));
    EXPECT_EQ(gui::currentLanguage(), "ru");
    // Qt looks a text up by context and exact source, ampersand included, and returns the source
    // when no translation is found. The last check thus shows that Qt's Russian texts are gone
    // after the reset.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Открыть");
    ASSERT_TRUE(gui::setLanguage(QString()));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
}
