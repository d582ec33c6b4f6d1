/*
 * Hands each libFuzzer input, viewed as characters, to the dates self-test.
 */
#include "fuzz/inputs/Inputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FeedDatesCases({reinterpret_cast<const char*>(data), size});
    return 0;
}
