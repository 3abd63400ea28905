#pragma once
// The language the programs speak. Each program's texts as written are its default; "en"
// and "ru" load the translations embedded in the programs, with Qt's own for its dialogs.
#include <QLocale>
#include <QString>

#include <optional>
#include <span>

namespace catalogue {

struct LanguageChoice {
    const char *code; // as --language takes it
    const char *name; // in the language itself, as the menu offers it
};
std::span<const LanguageChoice> languages();

// Loads the translations of language `code` in place of those loaded before (empty: the
// program's texts as written); every window hears of it (QEvent::LanguageChange). False
// for a code that is not one of languages().
bool setLanguage(const QString &code);
// `source` of `context` in the language loaded (itself when it has no translation), with
// or without a running application.
QString translate(const char *context, const char *source);
// Whether `code` names one of languages(); empty names the program's texts as written.
bool isLanguage(const QString &code);
// The language loaded last; empty: the program's texts as written.
QString currentLanguage();
// The one of languages() that the system's locale speaks, if any.
std::optional<QString> systemLanguage();

// The locale of the language loaded (the system's for the program's texts as written): how
// dates and times are written.
QLocale currentLocale();

// The language chosen last, remembered per user and program.
std::optional<QString> rememberedLanguage();
void rememberLanguage(const QString &code);

} // namespace catalogue
