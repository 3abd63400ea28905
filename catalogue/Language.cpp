/*
 * Keeps the one language in force for the whole process: its code and the translators loaded for
 * it, both held in function-local statics. setLanguage() replaces them together; translate(),
 * currentLanguage() and currentLocale() read them. systemLanguage() and rememberedLanguage()
 * merely propose a code, which takes effect once it is passed to setLanguage().
 */
#include "catalogue/Language.h"

#include "catalogue/Settings.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <vector>

namespace catalogue {

namespace {

constexpr const char *LanguageKey = "language";

constexpr LanguageChoice LanguageTable[] = {{"en", "English"}, {"ru", "Русский"}};

QString &loadedLanguage()
{
    static QString code;
    return code;
}

std::vector<std::unique_ptr<QTranslator>> &loadedTranslators()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// Loaded for translate() in any case, and for every tr() of a running application.
void load(const QString &file)
{
    // A file that does not load is dropped without a word: setLanguage() still succeeds, and
    // translate() falls back to the source text.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file, QStringLiteral(":/i18n"))) {
        if (QCoreApplication::instance())
            QCoreApplication::installTranslator(translator.get());
        loadedTranslators().push_back(std::move(translator));
    }
}

} // namespace

std::span<const LanguageChoice> languages()
{
    return LanguageTable;
}

bool isLanguage(const QString &code)
{
    for (const LanguageChoice &choice : LanguageTable)
        if (code == QLatin1String(choice.code))
            return true;
    // Empty passes here, which is why systemLanguage() and rememberedLanguage() test for it
    // separately.
    return code.isEmpty();
}

bool setLanguage(const QString &code)
{
    // Checked before anything is unloaded, so a refused code leaves the current language working.
    if (!isLanguage(code))
        return false;
    if (QCoreApplication::instance())
        for (const std::unique_ptr<QTranslator> &translator : loadedTranslators())
            QCoreApplication::removeTranslator(translator.get());
    loadedTranslators().clear();
    if (!code.isEmpty()) {
        // translate() asks in load order, the program's own texts before Qt's; tr() asks the
        // translator installed last first.
        load(QStringLiteral("smith_") + code);
        load(QStringLiteral("qtbase_") + code);
    }
    loadedLanguage() = code;
    return true;
}

QString translate(const char *context, const char *source)
{
    for (const std::unique_ptr<QTranslator> &translator : loadedTranslators())
        if (QString text = translator->translate(context, source); !text.isEmpty())
            return text;
    return QString::fromUtf8(source);
}

QString currentLanguage()
{
    return loadedLanguage();
}

std::optional<QString> systemLanguage()
{
    const QString code = QLocale::languageToCode(QLocale::system().language());
    if (code.isEmpty() || !isLanguage(code))
        return std::nullopt;
    return code;
}

QLocale currentLocale()
{
    return loadedLanguage().isEmpty() ? QLocale::system() : QLocale(loadedLanguage());
}

std::optional<QString> rememberedLanguage()
{
    const QString code = openSettings(SettingsScope::Program)->value(QLatin1String(LanguageKey)).toString();
    if (code.isEmpty() || !isLanguage(code))
        return std::nullopt;
    return code;
}

void rememberLanguage(const QString &code)
{
    openSettings(SettingsScope::Program)->setValue(QLatin1String(LanguageKey), code);
}

} // namespace catalogue
