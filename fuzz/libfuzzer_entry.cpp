// One libFuzzer program per target: TV_FUZZ_TARGET names the target's body.
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tv::fuzz::TV_FUZZ_TARGET(data, size);
}
