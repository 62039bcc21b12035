/*
 * Plays whole showers in a small scene, stepping the simulation and watching the weather move
 * through clouding, building, raining and clearing. The fixture spawns the rain with the sky as
 * its parent, and the tests read the current state from `cs_weather` itself. They cover the length
 * of the states, what keeps a place dry, resets and a story day without rain.
 */
#include "platform/render/sky.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "support/physics_yard.h"
#include "support/scene_test.h"
#include "world/cs_weather.h"

namespace talvik {
namespace {

using enum cs_weather::state;

class shower : public scene_test {
protected:
    ref<sky> heavens = object::create("sky_dome").add<sky>();
    ref<cs_weather> rain = spawn("templates/effects/rain", heavens->self()).get<cs_weather>();

    // Returns 0 at once if the weather is in another state, so successive calls must follow the
    // order of the states. The cap of 20000 steps ends the wait if a state never changes.
    int steps_while(cs_weather::state state) {
        int steps = 0;
        for (; cs_weather::weather == state && steps < 20000; ++steps) run_steps(1);
        return steps;
    }

    void let_it_rain() {
        rain->f_rain_start();
        steps_while(clouding);
        steps_while(rain_building);
    }
};

TEST_F(shower, builds_falls_and_leaves_the_sky_as_it_was) {
    rain->f_rain_start();
    EXPECT_NEAR(steps_while(clouding), 301, 1);
    EXPECT_FALSE(cs_weather::f_pos_wet({}));
    EXPECT_NEAR(steps_while(rain_building), 400, 1);
    EXPECT_THAT(steps_while(raining) * step_time, testing::AllOf(testing::Ge(119), testing::Le(300)));
    EXPECT_TRUE(cs_weather::f_pos_wet({}));
    EXPECT_NEAR(steps_while(clearing), 500, 20);
    EXPECT_EQ(heavens->fogginess, 0);
    EXPECT_EQ(fog.start, 500);
}

TEST_F(shower, is_kept_off_by_roofs_but_not_by_triggers_or_people) {
    add_box("roof", {0, 3, 0}, {2, 0.2f, 2});
    add_box("volume", {5, 3, 0}, {2, 0.2f, 2}, true);
    add_box("tall_hat", {10, 3, 0}, {2, 0.2f, 2}).set_layer(layer::townspeople);
    let_it_rain();
    EXPECT_FALSE(cs_weather::f_pos_wet({0, 0, 0}));
    EXPECT_TRUE(cs_weather::f_pos_wet({5, 0, 0}));
    EXPECT_TRUE(cs_weather::f_pos_wet({10, 0, 0}));
}

TEST_F(shower, a_reset_works_at_any_time_and_leaves_no_wait_to_end_the_next_shower) {
    rain->f_weather_reset();
    for (int round = 0; round < 4; ++round) {
        let_it_rain();
        // The first test allows no shower under 119 s, so a wait left over from an earlier round
        // would show here as rain that ended early.
        run_seconds(119);
        EXPECT_EQ(cs_weather::weather, raining) << round;
        rain->f_weather_reset();
    }
}

TEST_F(shower, spares_the_end_of_the_story) {
    cs_main::player.mode = game_mode::story;
    cs_main::player.daycount = 7;
    rain->f_rain_start();
    EXPECT_EQ(cs_weather::weather, clear);
}

}  // namespace
}  // namespace talvik
