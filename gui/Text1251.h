#pragma once
// Code page 1251 bytes to Qt's text and back, at the boundary of the edits.
#include <QString>

#include <string>

namespace gui {

QString fromCp1251(const std::string &bytes);
// A character code page 1251 lacks becomes '?'.
std::string toCp1251(const QString &text);

} // namespace gui
