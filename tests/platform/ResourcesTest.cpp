/*
 * A namespace-scope object registers four bytes, and the tests look them up by type and name.
 */
#include "platform/Resources.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
const unsigned char SampleBytes[] = {'h', 'i', 0, '!'};
const ResourceRegistration SampleResource{"DATA", "Sample", SampleBytes, sizeof SampleBytes};
} // namespace

TEST(Resources, FoundByTypeAndNameWithoutRegardToCase)
{
    // The explicit length keeps the zero and the '!' in the comparison.
    EXPECT_EQ(FindResourceBytes("data", "SAMPLE"), std::string_view("hi\0!", 4));
}

TEST(Resources, MissingOneRaisesNotFoundNamingIt)
{
    try {
        // The name matches; only the type differs.
        FindResourceBytes("TEXT", "sample");
        FAIL();
    } catch (const EResNotFound &error) {
        EXPECT_EQ(error.Message(), "Resource sample not found");
    }
}
