#pragma once
// A text as a JSON string, for the documents written by hand: quotes, backslashes and
// control bytes escaped, the rest (UTF-8) as it is.
#include <cstdio>
#include <string>

namespace gamesmith {

inline std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

} // namespace gamesmith
