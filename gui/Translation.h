#pragma once
// The language of the windows. Each program's texts as written are its default; "en" and
// "ru" load the translations embedded in the programs, with Qt's own for its dialogs. The
// messages of the file layers, written in English as whole sentences around quoted paths
// and names, are shown translated piece by piece: each piece between the punctuation
// that has a translation is replaced, quoted text (paths, names) never is, and a piece
// without one stays as it is.
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace gui {

struct LanguageChoice {
    const char *code; // as --language takes it
    const char *name; // in the language itself, as the menu offers it
};
std::span<const LanguageChoice> languages();

// Loads the translations of language `code` in place of those loaded before (empty: the
// program's texts as written); every window hears of it (QEvent::LanguageChange). False
// for a code that is not one of languages().
bool setLanguage(const QString &code);
// Whether `code` names one of languages(); empty names the program's texts as written.
bool isLanguage(const QString &code);
// The language loaded last; empty: the program's texts as written.
QString currentLanguage();

// The locale of the language loaded (the system's for the program's texts as written): how
// dates and times are written.
QLocale currentLocale();

// The language chosen last, remembered per user as the game folder is.
std::optional<QString> rememberedLanguage();
void rememberLanguage(const QString &code);

// Runs `retranslate` now, and again whenever `window` hears that the language changed.
void followLanguage(QWidget &window, std::function<void()> retranslate);

// Offers every language in `list`'s context menu; a choice is loaded and remembered.
void addLanguageActions(QWidget &list);

// `message` of the file layers in the language loaded.
QString localizedMessage(const QString &message);

} // namespace gui
