/*
 * Spawns particle emitters from JSON, lets the stage's clock run, then checks either the live
 * particle list or the colour seen at a point. Bursts are given zero speed so that a test can
 * place their particles by hand before looking.
 */
#include "platform/render/particle_emitter.h"
#include "platform/scene/spawn.h"
#include "stage.h"

namespace talvik {
namespace {

class particles : public stage {
protected:
    // The fields go in whole as the component's value, so they must bring their own braces; the
    // doubled ones are fmt's escapes.
    static ref<particle_emitter> emitter(std::string_view fields) {
        return spawn_described(json::parse(fmt::format(R"({{"particle_emitter": {}}})", fields)))
            .get<particle_emitter>();
    }
};

TEST_F(particles, come_at_their_rate_and_outlive_a_stop_without_using_the_games_numbers) {
    const float undisturbed = random_float();
    seed_random(1);
    const ref<particle_emitter> steam = emitter(R"({"rate": 25, "lifetime": [3, 3], "spread": 30})");
    run_seconds(2);
    steam->stop();
    run_seconds(0.5f);
    // 25 a second for 2 s makes 50, and the oldest is only 2.5 s into its 3 s life.
    EXPECT_NEAR(steam->particles().size(), 50, 1);
    run_seconds(3);
    EXPECT_TRUE(steam->particles().empty());
    // Equal only if the test began from seed 1 and the emitter drew nothing from this generator
    // since.
    EXPECT_EQ(random_float(), undisturbed);
}

TEST_F(particles, a_burst_comes_once_and_is_drawn_where_it_is_moved_to) {
    const ref<particle_emitter> sparks = emitter(
        R"({"rate": 0, "burst": 3, "loop": false, "duration": 0.1, "speed": [0, 0], "size": [2, 2], "tints": ["#ff0000"]})");
    run_seconds(0.5f);
    ASSERT_EQ(sparks->particles().size(), 3u);
    EXPECT_FALSE(sparks->playing());
    for (particle& spark : sparks->particles()) spark.position = {3, 3, 0};
    EXPECT_EQ(seen_at({3, 3, 0}), red);
    EXPECT_EQ(seen_at({0, 0, 0}), black);
}

TEST_F(particles, fade_out_as_they_come_up_to_the_lens) {
    const ref<particle_emitter> spray = emitter(
        R"({"rate": 0, "burst": 1, "loop": false, "speed": [0, 0], "size": [2, 2], "tints": ["#ff0000"], "fade_in": 0, "fade_out": 0})");
    run_seconds(0.5f);
    ASSERT_EQ(spray->particles().size(), 1u);
    const auto seen_ahead_of_lens = [&](float ahead) {
        // The lens is at z = -10, so 3 ahead is z = -7, still in line with the origin.
        spray->particles()[0].position = {0, 0, ahead - 10};
        return seen_at({0, 0, 0}).r;
    };
    EXPECT_EQ(seen_ahead_of_lens(3), 255);
    const int halfway = seen_ahead_of_lens(1.85f);
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 215);
    // A metre or so away, a drop would stand a fifth of the picture high.
    EXPECT_EQ(seen_ahead_of_lens(1.1f), 0);
}

TEST_F(particles, rain_ends_on_a_roof) {
    spawn_described(json::parse(R"({"position": [0, -5, 0], "box_collider": {"size": [10, 1, 10]}})"));
    const ref<particle_emitter> rain =
        emitter(R"({"direction": [0, -1, 0], "speed": [10, 10], "rate": 60, "ends_at_colliders": true})");
    run_seconds(2);
    ASSERT_FALSE(rain->particles().empty());
    // The roof's top is at -5 + 0.5 = -4.5, which leaves a drop 0.1 of overshoot.
    for (const particle& drop : rain->particles()) EXPECT_GT(drop.position.y, -4.6f);
}

}  // namespace
}  // namespace talvik
