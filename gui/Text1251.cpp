/*
 * Converts between code page 1251 bytes and QString, going through UTF-32 in both directions.
 */
#include "gui/Text1251.h"

#include "platform/CodePage1251.h"

namespace gui {

QString fromCp1251(const std::string &bytes)
{
    return QString::fromStdU32String(platform::DecodeCp1251(bytes));
}

std::string toCp1251(const QString &text)
{
    return platform::EncodeCp1251(text.toStdU32String());
}

} // namespace gui
