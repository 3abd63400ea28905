#pragma once
// The UTF-8 text of the programs as the UTF-16 text of Windows' wide calls, and back.
#include <string>

namespace platform {

std::wstring Widen(const std::string &text);
std::string Narrow(const std::wstring &text);

} // namespace platform
