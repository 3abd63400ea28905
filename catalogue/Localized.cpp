#include "catalogue/Localized.h"

#include "catalogue/Language.h"

#include <QtGlobal>

namespace catalogue {

namespace {

// The system's own texts of the refusals a save meets most: the system says them in
// English on the machines the tests run on, and the catalogue has them in other languages.
[[maybe_unused]] constexpr const char *SystemTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "No space left on device"),
    QT_TRANSLATE_NOOP("Messages", "Input/output error"),
    QT_TRANSLATE_NOOP("Messages", "Permission denied"),
    QT_TRANSLATE_NOOP("Messages", "No such file or directory"),
    QT_TRANSLATE_NOOP("Messages", "Read-only file system"),
    QT_TRANSLATE_NOOP("Messages", "Is a directory"),
    QT_TRANSLATE_NOOP("Messages", "Not a directory"),
    QT_TRANSLATE_NOOP("Messages", "File exists"),
    QT_TRANSLATE_NOOP("Messages", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("Messages", "File too large"),
    QT_TRANSLATE_NOOP("Messages", "Too many open files"),
    QT_TRANSLATE_NOOP("Messages", "Operation not permitted"),
};

std::string translated(const char *context, const std::string &pattern)
{
    return translate(context, pattern.c_str()).toStdString();
}

} // namespace

QString localized(const platform::Phrase &phrase)
{
    return QString::fromStdString(localizedText(phrase));
}

std::string localizedText(const platform::Phrase &phrase)
{
    return phrase.Text(translated);
}

} // namespace catalogue
