#include "charsmith/values/ParseEditValue.h"

namespace charsmith {

namespace {

// A digit's value in bases up to 16; 99 for any other character.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

} // namespace

std::int32_t ParseEditValue(const std::string &s)
{
    std::size_t at = s.find_first_not_of(' ');
    if (at == std::string::npos)
        return 0;
    bool negative = false;
    if (s[at] == '-' || s[at] == '+')
        negative = s[at++] == '-';
    int base = 10;
    if (at < s.size() && (s[at] == '$' || s[at] == 'x' || s[at] == 'X')) {
        base = 16;
        at += 1;
    } else if (s.compare(at, 2, "0x") == 0 || s.compare(at, 2, "0X") == 0) {
        base = 16;
        at += 2;
    }
    // Reading stops before a digit that could overflow the 32 bits.
    const std::int64_t limit = base == 10 ? 214748364 : 268435455;
    std::int64_t value = 0;
    bool anyDigit = false;
    for (; at < s.size() && digitValue(s[at]) < base && value <= limit; ++at) {
        value = value * base + digitValue(s[at]);
        anyDigit = true;
    }
    // Only a text read to its end is negated; otherwise the digits read so far count.
    const bool readToEnd = anyDigit && at == s.size();
    return static_cast<std::int32_t>(readToEnd && negative ? -value : value);
}

} // namespace charsmith
