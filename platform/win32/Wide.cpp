/*
 * Each conversion calls Windows twice: first to measure the result, then to fill a string of that
 * size.
 */
#include "platform/win32/Wide.h"

#include <windows.h>

namespace platform {

std::wstring Widen(const std::string &text)
{
    // Windows fails a conversion of length zero, so empty text returns early.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // With an explicit length no terminator is counted: "é", two bytes, gives size 1.
    std::wstring wide(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
                      L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Narrow(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // CP_UTF8 requires the last two arguments to be null.
    std::string narrow(
        static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                          nullptr);
    return narrow;
}

} // namespace platform
