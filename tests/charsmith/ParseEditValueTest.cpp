/*
 * Runs texts an edit may hold through charsmith::ParseEditValue and compares the 32-bit number
 * each gives.
 */
#include "charsmith/values/ParseEditValue.h"

#include <gtest/gtest.h>

TEST(ParseEditValue, ReadsLenientlyAndNeverFails)
{
    struct Case {
        const char *text;
        std::int32_t value;
    };
    // Reading stops before a digit that would overflow, so $1FFFFFFFF gives 0x1FFFFFFF. Stopping
    // at a stray character loses the minus sign: -12a gives 12.
    const Case cases[] = {
        {"", 0},
        {"300", 300},
        {"70000", 70000},
        {"9999999999", 999999999},
        {"12a", 12},
        {"-1", -1},
        {"$1F", 31},
        {"-12a", 12},
        {"  42", 42},
        {"+7", 7},
        {"0x1f", 31},
        {"X10", 16},
        {"-", 0},
        {"abc", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"$1FFFFFFFF", 0x1FFFFFFF},
        {"12 ", 12},
        {"Ж5", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(charsmith::ParseEditValue(c.text), c.value) << c.text;
}
