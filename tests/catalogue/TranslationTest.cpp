// The languages: what the file layers say, shown as whole sentences of the language loaded,
// with their paths, names and numbers where that language puts them; the program's own
// texts otherwise.
#include "QtPrinting.h"
#include "catalogue/Language.h"
#include "catalogue/Localized.h"
#include "gamedata/GameFile.h"
#include "gamedata/NameCodec.h"
#include "picture/Portrait.h"
#include "platform/Errors.h"
#include "platform/FileLock.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The loaded language outlives a test, because catalogue::setLanguage keeps it outside the
// fixture. These tests therefore share this fixture, which puts it back.
class Translation : public ::testing::Test {
protected:
    // An empty name returns to the program's own texts. This runs after a failed ASSERT too, so a
    // test that stops with Russian loaded does not pass it on to the next one.
    void TearDown() override { catalogue::setLanguage(QString()); }
};

// Builds a text as the system would report it, in the context the platform messages are looked up
// in, so a test does not depend on a real failure.
platform::Phrase systemSays(const char *text)
{
    return platform::Phrase(platform::MessagesContext, text);
}

} // namespace

TEST_F(Translation, WhatTheFileLayersSayReadsInRussianAroundItsPathsAndNumbers)
{
    using namespace platform;
    struct Case {
        Phrase said;
        QString russian;
    };
    // The phrases are built once, before a language is loaded, and the same objects are then shown
    // in three settings. A phrase must therefore keep its parts apart until localized() puts them
    // together.
    const Case cases[] = {
        // A path that holds the words of a message, and places, is never translated.
        {EWriteError("/games/The file was left as it was %1/A.GAM", LeftAsItWas(systemSays("No space left on device")))
             .Said(),
         "Не удаётся записать файл \"/games/The file was left as it was %1/A.GAM\". На устройстве не осталось места. "
         "Файл оставлен без изменений."},
        {EFOpenError("C:\\GAME\\B.CHR", Refusal(SystemError::Of(ErrorKind::InUse))).Said(),
         "Не удаётся открыть файл \"C:\\GAME\\B.CHR\". Файл занят другой программой"},
        {gamedata::ENameTooLong("ЫЫЫЫЫЫЫЫЫ", 18).Said(),
         "Имя \"ЫЫЫЫЫЫЫЫЫ\" занимает 18 байт в кодировке игры; помещается не более 16."},
        // Russian puts the letters first.
        {gamedata::ENameUnstorable("É, 日").Said(), "Буквы É, 日 игра сохранить не может: имя не принято."},
        {EBackupFailed(EFCreateError("/g/backups", systemSays("Permission denied")).Said()).Said(),
         "Не удалось сделать резервную копию (Не удаётся создать файл \"/g/backups\". Доступ запрещён)"},
        {picture::EPortraitSize("big.bmp", 64, 48).Said(),
         "Портрет должен быть размером 32 на 32 точки; \"big.bmp\" имеет размер 64 на 48."},
        {gamedata::UnfinishedSaveText("/g/S.GAM"),
         "Последнее сохранение \"/g/S.GAM\" не завершилось; файл возвращён к виду до того сохранения."},
        // A system's text the catalogue does not know stays as the system said it.
        {EReadError("/g/A.GAM", systemSays("Stale file handle")).Said(),
         "Не удаётся прочитать файл \"/g/A.GAM\". Stale file handle"},
    };
    ASSERT_TRUE(catalogue::setLanguage(QStringLiteral("ru")));
    for (const Case &c : cases)
        EXPECT_EQ(catalogue::localized(c.said), c.russian);
    // In English the expected text is the phrase's own Text(), so loading that language must
    // change nothing, nested reasons included.
    ASSERT_TRUE(catalogue::setLanguage(QStringLiteral("en")));
    for (const Case &c : cases)
        EXPECT_EQ(catalogue::localized(c.said), QString::fromStdString(c.said.Text()));
    ASSERT_TRUE(catalogue::setLanguage(QString()));
    // Written out in full, since a comparison with Text() would not notice a mistake made by both
    // sides.
    EXPECT_EQ(catalogue::localized(cases[0].said).toStdString(),
              "Cannot write file \"/games/The file was left as it was %1/A.GAM\". No space left on device. The file "
              "was left as it was.");
}

TEST_F(Translation, OnlyTheOfferedLanguagesLoadAndQtsOwnDialogsFollow)
{
    // A refused language must leave the current one, here none, in place.
    EXPECT_FALSE(catalogue::setLanguage(QStringLiteral("de")));
    EXPECT_EQ(catalogue::currentLanguage(), "");
    ASSERT_TRUE(catalogue::setLanguage(QStringLiteral("ru")));
    EXPECT_EQ(catalogue::currentLanguage(), "ru");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Открыть");
    ASSERT_TRUE(catalogue::setLanguage(QString()));
    // Unloading has to take Qt's own translations away as well, or its dialogs would stay Russian.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
}
