/*
 * Each draw adds a constant to a 64-bit state and scrambles the sum; the free functions share
 * `game_stream`, so one extra draw shifts the numbers that follow.
 */
#include "platform/core/random.h"

#include <cstdlib>

namespace talvik {
namespace {

random_stream game_stream;

}  // namespace

// SplitMix64.
uint64_t random_stream::next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int random_stream::whole(int low, int top) {
    // An empty range takes no number from the stream, and would divide by zero below.
    if (low == top) return low;
    // Widened to 64 bits, since `top - low` may not fit an int. From 5 to 2 the count is 3, which
    // gives 5, 4 or 3.
    const auto count = static_cast<uint64_t>(std::abs(int64_t{top} - low));
    const auto offset = static_cast<int64_t>(next() % count);
    return static_cast<int>(low < top ? low + offset : low - offset);
}

float random_stream::fraction(float low, float high) {
    constexpr uint64_t largest = (1 << 24) - 1;  // as many steps as a float can tell apart
    return low + (high - low) * (static_cast<float>(next() & largest) / largest);
}

void seed_random(uint64_t seed) {
    game_stream = random_stream{seed};
}

int random_int(int low, int top) {
    return game_stream.whole(low, top);
}

float random_float(float low, float high) {
    return game_stream.fraction(low, high);
}

}  // namespace talvik
