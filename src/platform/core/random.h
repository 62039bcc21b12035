// The game's one random source. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace talvik {

// A stream of its own, for effects that must not disturb the game's numbers.
class random_stream {
public:
    explicit random_stream(uint64_t seed = 1) : state_(seed) {}

    // Excludes `top`. An empty range gives `low`; a reversed one counts down from `low`.
    int whole(int low, int top);
    // Includes both ends.
    float fraction(float low = 0, float high = 1);

private:
    uint64_t next();

    uint64_t state_;
};

void seed_random(uint64_t seed);
int random_int(int low, int top);
float random_float(float low = 0, float high = 1);

// One element of a list that is not empty.
const auto& random_pick(const auto& list) {
    return std::begin(list)[random_int(0, static_cast<int>(std::size(list)))];
}

}  // namespace talvik
