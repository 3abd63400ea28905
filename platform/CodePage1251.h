#pragma once
// Windows code page 1251, the encoding of names typed and shown by the programs.
#include <string>

namespace platform {

// Each byte to its Unicode character. 0x98, which the code page leaves unassigned,
// becomes U+0098 so that every byte survives a round trip through Unicode text.
std::u32string DecodeCp1251(const std::string &bytes);
// Each character to its byte; a character the code page lacks becomes '?'.
std::string EncodeCp1251(const std::u32string &text);

// The characters of `text` the code page lacks, each once, in the order they first appear.
std::u32string LackedByCp1251(const std::u32string &text);

std::string Cp1251ToUtf8(const std::string &bytes);
std::string Utf8ToCp1251(const std::string &utf8);

} // namespace platform
