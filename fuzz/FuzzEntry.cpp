// The libFuzzer entry point of one fuzzer; SMITH_FUZZ_CHECK names its check.
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    SMITH_FUZZ_CHECK(data, size);
    return 0;
}
