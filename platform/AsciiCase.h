#pragma once
// Upper case for the letters a to z only, as file extensions, masks and resource names
// are compared; every other byte stays.
#include <string>

namespace platform {

constexpr char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string AsciiUpper(std::string text)
{
    for (char &c : text)
        c = AsciiUpper(c);
    return text;
}

} // namespace platform
