// Both programs in both languages: each keeps its own texts by default (the editor's
// Russian captions, the renamer's English ones); English and Russian are loaded from the
// command line or the file list's menu, at once, and remembered.
#include "GameFixtures.h"
#include "TempFolder.h"
#include "WidgetTestSupport.h"
#include "catalogue/Language.h"
#include "charsmith/ui/Unit1.h"
#include "gui/FileListBox.h"
#include "namesmith/ui/Unit1.h"
#include "session/window/RestoreDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include <functional>

namespace {

class Languages : public ::testing::Test {
protected:
    TempFolder folder;

    void SetUp() override
    {
        takeErrors();
        takeQuestions();
    }
    void TearDown() override { catalogue::setLanguage(QString()); }

    template <typename T> static QString textOf(QWidget &form, const char *name)
    {
        return form.findChild<T *>(QString::fromLatin1(name))->text();
    }
    static QStringList charsmithTexts(QWidget &form)
    {
        return {textOf<QLabel>(form, "LabelCR"),
                textOf<QLabel>(form, "LabelAP"),
                textOf<QPushButton>(form, "ButtonSaveAvatar"),
                textOf<QPushButton>(form, "ButtonLoadAvatar"),
                textOf<QPushButton>(form, "Button1"),
                form.findChild<QLineEdit *>(QStringLiteral("EditCR1"))->toolTip()};
    }
    // Runs `body` on each window (the editor, the renamer), shown and active, in each language.
    void inEachLanguageAndWindow(const std::function<void(QWidget &form, const std::string &language)> &body)
    {
        for (const char *language : {"en", "ru"}) {
            catalogue::setLanguage(QString::fromLatin1(language));
            charsmith::TForm1 editor(folder.path());
            namesmith::TForm1 renamer(folder.path());
            for (QWidget *form : {static_cast<QWidget *>(&editor), static_cast<QWidget *>(&renamer)}) {
                SCOPED_TRACE(std::string(language) + " " + form->metaObject()->className());
                form->show();
                form->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(form));
                body(*form, language);
            }
        }
    }
    // Picks a language in the file list's menu, as the player does; the windows hear of it
    // through the event loop.
    static void pick(QWidget &form, const char *name)
    {
        for (QAction *action : form.findChild<gui::FileListBox *>()->actions())
            if (action->text() == QString::fromUtf8(name))
                action->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

} // namespace

TEST_F(Languages, TheEditorKeepsItsRussianCaptionsByDefaultAndSpeaksEachLanguageWhenAsked)
{
    charsmith::TForm1 form(folder.path());
    // The tooltips name each field by the caption the window shows beside it.
    const QString tip = QStringLiteral("MЖ, first value: 0-255; a larger number wraps around");
    EXPECT_EQ(charsmithTexts(form), (QStringList{"MЖ:", "ОА:", "Сохранить", "Загрузить", "Сохранить файл", tip}));
    pick(form, "English");
    EXPECT_EQ(charsmithTexts(form), (QStringList{"CR:", "AP:", "Export...", "Import...", "Save file",
                                                 "CR, first value: 0-255; a larger number wraps around"}));
    EXPECT_EQ(catalogue::rememberedLanguage(), "en");
    pick(form, "Русский");
    EXPECT_EQ(charsmithTexts(form), (QStringList{"MЖ:", "ОА:", "Сохранить", "Загрузить", "Сохранить файл",
                                                 "MЖ, первое значение: 0-255; большее число переходит через ноль"}));
    EXPECT_EQ(catalogue::rememberedLanguage(), "ru");
    EXPECT_EQ(form.windowTitle(), "Charsmith by Velmar v." SMITH_VERSION);
}

TEST_F(Languages, TheRenamerSpeaksRussianInItsWindowQuestionsAndMessages)
{
    const std::string path = folder.write("S.GAM", savedGame(100, 2));
    folder.write("B.GAM", savedGame(100, 2));
    namesmith::TForm1 form(folder.path());
    EXPECT_EQ(textOf<QPushButton>(form, "Button1"), "Save File");
    pick(form, "Русский");
    EXPECT_EQ(textOf<QPushButton>(form, "Button1"), "Сохранить файл");
    auto *list = form.findChild<gui::FileListBox *>();
    EXPECT_EQ(list->actions().first()->text(), "Открыть папку игры...");
    clickEntry(*list, QStringLiteral("S.GAM"));
    auto *edit = form.findChild<QLineEdit *>(QStringLiteral("EditChar3"));
    EXPECT_EQ(edit->placeholderText(), "здесь нет персонажа");
    EXPECT_EQ(edit->toolTip(), "Член отряда 3");
    retype(*form.findChild<QLineEdit *>(QStringLiteral("EditChar1")), QStringLiteral("ЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫ"));
    answerQuestions({"Сохранить"});
    clickEntry(*list, QStringLiteral("B.GAM"));
    EXPECT_EQ(takeQuestions(), QStringList{"Сохранить изменения в «S.GAM»?"});
    EXPECT_EQ(takeErrors(), QStringList{"Имя \"ЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫ\" занимает 30 байт в кодировке игры; помещается не "
                                        "более 16."});
}

// The restore dialog speaks the window's language whole: number, places, fields.
TEST_F(Languages, TheRestoreDialogSpeaksRussianWithTheCatalogueCaptions)
{
    folder.write("S.GAM", savedGame(100, 2));
    namesmith::TForm1 form(folder.path());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    pick(form, "Русский");
    auto *list = form.findChild<gui::FileListBox *>();
    clickEntry(*list, QStringLiteral("S.GAM"));
    retype(*form.findChild<QLineEdit *>(QStringLiteral("EditChar1")), QStringLiteral("ВОЛК"));
    clickButton(*form.findChild<QPushButton *>(QStringLiteral("Button1")));
    clickEntry(*list, QStringLiteral("S.GAM"));
    QStringList shown;
    session::setCopyAnswerer([&](const QStringList &copies) {
        shown = copies;
        return std::nullopt;
    });
    QTest::keyClick(list, Qt::Key_R, Qt::ControlModifier);
    session::setCopyAnswerer(nullptr);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("№ 1, ")) << shown[0].toStdString();
    const QString change = shown[0].section(QLatin1Char('\n'), 1); // the copy's name, then the field
    EXPECT_TRUE(change.startsWith("Место 1, ") && change.endsWith(": имя")) << shown[0].toStdString();
    EXPECT_EQ(session::fieldCaption("CR"), "МЖ");
}

// F1 opens the help page in the language loaded, beside the window; the list's menu offers
// the About box with the version, the licence and Qt.
TEST_F(Languages, F1OpensTheHelpAndTheMenuTheAboutBoxInEachLanguage)
{
    inEachLanguageAndWindow([](QWidget &form, const std::string &language) {
        QTest::keyClick(&form, Qt::Key_F1);
        auto *help = form.findChild<QDialog *>(QStringLiteral("HelpWindow"));
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        const QString page = help->findChild<QTextBrowser *>()->toPlainText();
        EXPECT_TRUE(page.contains(language == "ru" ? "Клавиши" : "Keys")) << page.toStdString();
        EXPECT_TRUE(page.contains("Ctrl+R") && page.contains("backups")) << page.toStdString();
        form.findChild<gui::FileListBox *>()->actions().last()->trigger();
        auto *about = form.findChild<QDialog *>(QStringLiteral("AboutWindow"));
        ASSERT_NE(about, nullptr);
        const QString text = about->findChild<QLabel *>()->text();
        EXPECT_TRUE(text.contains("MIT") && text.contains(QStringLiteral(QT_VERSION_STR))) << text.toStdString();
    });
}

namespace {

// Every text a player reads on `top` and the widgets, actions and tooltips under it.
QStringList textsOf(QWidget &top)
{
    QStringList texts{top.windowTitle(), top.toolTip()};
    QList<QWidget *> widgets = top.findChildren<QWidget *>();
    widgets.prepend(&top);
    for (QWidget *widget : widgets) {
        texts << widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *browser = qobject_cast<QTextBrowser *>(widget))
            texts << browser->toPlainText().split(QLatin1Char('\n'));
        for (QAction *action : widget->actions())
            texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// A text in Russian holds Cyrillic letters, or only what reads the same in every language:
// paths and names of files, keys, numbers, codes, the programs' names with their author.
bool readsInRussian(QString text)
{
    static const QRegularExpression neutral(QStringLiteral(
        "[\\w.-]+\\.(GAM|CHR|bmp|ini|conf)|Ctrl|Shift|Alt|Tab|Enter|Esc|F1|Qt|MIT|BMP|English|Charsmith|Namesmith|"
        "gamesmith|backups|smith|by "
        "Velmar|v\\.\\d|%\\w+%|~/[\\w./-]+|(/|[A-Z]:\\\\)\\S*|https?://\\S+|\\b[A-Z]{2}\\d?\\b"));
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{3,}"));
    return text.contains(cyrillic) || !text.remove(neutral).contains(latinWord);
}

} // namespace

// Both windows with a file open, their help page and their About box, in each language: no
// text is left in the other one (the language menu names each language in itself).
TEST_F(Languages, EveryTextOfEveryWindowAndDialogIsInTheLanguageLoaded)
{
    folder.write("S.GAM", savedGame(100, 2));
    inEachLanguageAndWindow([](QWidget &form, const std::string &language) {
        clickEntry(*form.findChild<gui::FileListBox *>(), QStringLiteral("S.GAM"));
        QTest::keyClick(&form, Qt::Key_F1);
        form.findChild<gui::FileListBox *>()->actions().last()->trigger();
        QStringList texts = textsOf(form);
        for (const char *dialog : {"HelpWindow", "AboutWindow"}) {
            auto *shown = form.findChild<QDialog *>(QString::fromLatin1(dialog));
            ASSERT_NE(shown, nullptr) << dialog;
            texts << textsOf(*shown);
            shown->close();
        }
        for (const QString &text : texts) {
            if (text == QStringLiteral("Русский"))
                continue;
            if (language == "ru")
                EXPECT_TRUE(readsInRussian(text)) << text.toStdString();
            else
                EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")))) << text.toStdString();
        }
    });
}
