#pragma once
// UTF-8, the encoding of file names and of the text the windows hand over.
#include <string>

namespace platform {

// The code points of `utf8`. A byte that starts no valid sequence becomes
// `invalid(byte)` and decoding goes on with the next byte.
std::u32string DecodeUtf8(const std::string &utf8, char32_t (*invalid)(unsigned char byte));

// Appends `c` in UTF-8 (one to four bytes). Byte order of the result is code point order.
void AppendUtf8(std::string &out, char32_t c);

} // namespace platform
