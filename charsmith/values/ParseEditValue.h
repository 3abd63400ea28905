#pragma once
// Reading the number typed into a value edit.
#include <cstdint>
#include <string>

namespace charsmith {

// Lenient number reading: never fails. Leading blanks, a sign, and "$", "x" or "0x" for
// hexadecimal are taken; reading stops at the first character that is no digit, or before
// a digit that would overflow 32 bits. Only a text read to its end is negated.
std::int32_t ParseEditValue(const std::string &text);

} // namespace charsmith
