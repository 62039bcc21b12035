/*
 * Checks rounding, interpolation, rotation and random draws at their edges: ties, overflow, NaN,
 * parallel directions and empty or reversed ranges. Rotated vectors are compared within a
 * tolerance, plain numbers exactly.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace talvik {
namespace {

void expect_near(vec3 found, vec3 wanted) {
    EXPECT_LT(distance(found, wanted), 1e-3f) << found.x << ", " << found.y << ", " << found.z;
}

TEST(numbers, halves_round_to_even_and_huge_values_saturate) {
    const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2},          {2.5f, 2}, {-2.5f, -2},
                                           {2.51f, 3}, {1e20f, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(round_to_int(value), rounded) << value;
}

TEST(numbers, multiply_and_add_are_rounded_apart) {
    // Volatile makes the product be computed at run time. The exact square is 1 + 2^-11 + 2^-24,
    // whose last term is half a float step and is lost when the product is rounded by itself.
    const volatile float factor = 1 + 0x1p-12f;
    EXPECT_EQ(factor * factor - (1 + 0x1p-11f), 0);  // fused, 2^-24 would be left
}

TEST(numbers, interpolation_clamps_and_angles_take_the_short_way) {
    EXPECT_EQ(lerp(2.0f, 4.0f, 7.0f), 4);
    EXPECT_EQ(lerp(2.0f, 4.0f, -1.0f), 2);
    EXPECT_EQ(lerp_angle(350, 30, 0.5f), 370);
    // The short way is 40 down, and the factor 2 is clamped to 1: 10 - 40 = -30, left unwrapped.
    EXPECT_EQ(lerp_angle(10, 330, 2), -30);
}

TEST(space, is_left_handed_with_roll_then_pitch_then_yaw) {
    expect_near(from_euler(0, 90, 0) * world_forward, world_right);
    expect_near(from_euler(90, 0, 0) * world_forward, -world_up);
    // Roll takes right to up, pitch takes that to forward, and yaw brings it back to right.
    expect_near(from_euler(90, 90, 90) * world_right, world_right);
    expect_near(to_euler(look_rotation({1, -1, 0})), {45, 90, 0});
}

TEST(space, angles_read_back_in_0_to_360) {
    // At a pitch of 90, yaw and roll turn about one axis, so only their difference is left: 40 -
    // 10 reads back as yaw 30, roll 0.
    const std::pair<vec3, vec3> cases[] = {{{-10, -20, -30}, {350, 340, 330}},
                                           {{180, 0, 0}, {0, 180, 180}},
                                           {{90, 40, 10}, {90, 30, 0}},
                                           {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [written, read] : cases) expect_near(to_euler(from_euler(written)), read);
}

TEST(space, degenerate_directions_never_give_nan) {
    EXPECT_EQ(normalized(vec3{}), vec3{});
    EXPECT_EQ(angle_between(vec3{}, world_up), 0);
    EXPECT_EQ(look_rotation({}), quat{});
    expect_near(look_rotation(world_up) * world_forward, world_up);
    expect_near(from_to_rotation(world_up, -world_up) * world_up, -world_up);
}

TEST(random, whole_ranges_exclude_their_top) {
    const auto drawn = [](int low, int top) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(random_int(low, top));
        return seen;
    };
    EXPECT_THAT(drawn(-1, 2), testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(drawn(5, 5), testing::ElementsAre(5));
    // With the bounds reversed, the first is still included and the second still left out.
    EXPECT_THAT(drawn(3, 0), testing::ElementsAre(1, 2, 3));
}

TEST(random, a_seed_repeats) {
    const auto first = [](uint64_t seed) {
        seed_random(seed);
        return random_float();
    };
    EXPECT_EQ(first(7), first(7));
    EXPECT_NE(first(7), first(8));
}

}  // namespace
}  // namespace talvik
