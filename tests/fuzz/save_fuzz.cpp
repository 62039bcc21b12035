/*
 * Aborts on input that breaks is_read_safely, which the fuzzing engine reports as a crash.
 */
#include <cstdint>
#include <cstdlib>

#include "fuzz/player_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!talvik::is_read_safely({reinterpret_cast<const char*>(data), size})) std::abort();
    return 0;
}
