/*
 * Draws one picture of smooth noise that tiles without a seam, a separate sum of sine waves in
 * each colour channel, on the first request, and hands the same texture to later callers.
 */
#include "platform/render/drawing/noise.h"

#include "platform/core/random.h"
#include "platform/render/overlay.h"

namespace talvik {
namespace {

constexpr int size = 256;
constexpr int waves_in_field = 14;

// A sum of waves that each fit the picture a whole number of times.
class wave_field {
public:
    wave_field(random_stream& random, vec2 crests) {
        for (vec3& wave : waves_) {
            const float heading = random.fraction(0, 2 * pi), count = random.fraction(crests.x, crests.y);
            // Whole crests make opposite edges meet: from x = 0 to x = 1 a wave with 3 crests
            // across turns exactly 3 times.
            wave = {glm::round(count * vec2{std::cos(heading), std::sin(heading)}), random.fraction()};
        }
    }

    // About 0..1.
    float at(vec2 point) const {
        float sum = 0;
        for (const vec3& wave : waves_) sum += std::sin(2 * pi * (dot(vec2{wave}, point) + wave.z));
        // Only if all 14 waves peaked together would this reach 1.5; their random phases mostly
        // cancel.
        return 0.5f + sum / waves_in_field;
    }

private:
    std::array<vec3, waves_in_field> waves_;  // crests across and down, and a phase
};

image draw_noise() {
    random_stream random;
    // All three draw from one stream in turn, so reordering them changes the picture. Blue's
    // finest waves, 46 crests over 256 pixels, are still over 5 pixels long.
    const wave_field red{random, {3, 9}}, green{random, {2, 6}}, blue{random, {22, 46}};
    image noise{size, size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const vec2 point = vec2{x, y} / static_cast<float>(size);
            noise.at(x, y) = to_pixel({red.at(point), green.at(point), blue.at(point)});
        }
    }
    return noise;
}

}  // namespace

const texture& smooth_noise() {
    static const texture noise{draw_noise()};
    return noise;
}

}  // namespace talvik
