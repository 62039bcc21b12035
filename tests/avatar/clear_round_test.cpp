#include <array>
#include <random>

#include "avatar/camera/clear_round.h"
#include "platform/physics/queries.h"
#include "support/physics_yard.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

using clear_round_test = scene_test;

// Found clear, the box round the points has nothing in the way of a ray between any two of them: boxes of all sizes,
// from slabs to posts, turned every way, and points and frames at random among them. A box too small, or turned the
// wrong way round, would let a ray past something.
TEST_F(clear_round_test, is_clear_only_where_no_ray_between_the_points_meets_anything) {
    std::mt19937 random{7};
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>{low, high}(random);
    };
    const auto somewhere = [&](float reach) {
        return vec3{uniform(-reach, reach), uniform(-1, 3), uniform(-reach, reach)};
    };
    for (int each = 0; each < 40; ++each) {
        const object box =
            add_box("box", somewhere(6), {uniform(0.02f, 1.5f), uniform(0.02f, 1.5f), uniform(0.02f, 1.5f)});
        box.set_euler({uniform(-90, 90), uniform(-180, 180), uniform(-90, 90)});
    }
    constexpr layer_mask walls = only_layers(0);
    int clear = 0, met = 0;
    for (int each = 0; each < 400; ++each) {
        const vec3 first = somewhere(6);
        const float spread = uniform(0.3f, 3);
        std::array<vec3, 4> points{};
        for (vec3& point : points)
            point = first + vec3{uniform(-spread, spread), uniform(-spread, spread), uniform(-spread, spread)};
        const quat frame = from_euler(uniform(-90, 90), uniform(-180, 180), uniform(-90, 90));
        if (!clear_round({points[0], points[1], points[2], points[3]}, frame, walls)) {
            ++met;
            continue;
        }
        ++clear;
        for (const vec3 from : points) {
            for (const vec3 to : points) {
                if (from == to) continue;
                EXPECT_FALSE(raycast(from, to - from, distance(from, to), {walls, false})) << each;
            }
        }
    }
    // Neither answer may be left untried.
    EXPECT_GT(clear, 40);
    EXPECT_GT(met, 40);
}

}  // namespace
}  // namespace talvik
