/*
 * Plays clips on a cart and checks its pose and the events that ring its bell. The fixture writes
 * the clips as assets, then spawns the cart from JSON that names them. Time moves with the scene's
 * frames or, through evaluate, in one step.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/animation_test.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"

namespace talvik {
namespace {

struct bell : component {
    void ring(int times) { rings += times; }

    int rings = 0;
};

}  // namespace

TALVIK_COMPONENT(bell) {
    OPERATIONS(ring);
}

namespace {

const std::map<std::string, std::string> files{
    {"slide", R"({"times": [0, 1], "curve": "linear", "tracks": {".": {"position": [[0, 0, 0], [4, 0, 0]]}},
        "events": [{"time": 1, "call": ["bell.ring", 100]}]})"},
    {"toll", R"({"times": [0, 0.5], "loop": true, "tracks": {".": {"position": [[0, 2, 0]]}},
        "events": [{"time": 0, "call": ["bell.ring", 1]}]})"},
};

class clip_player_test : public animation_test {
protected:
    clip_player_test() : animation_test(files) {}

    object cart = spawn_described(json::parse(
        R"({"name": "cart", "rotation": [0, 30, 0], "bell": {},
            "clip_player": {"clips": ["slide", "toll"], "first": "slide"}})"));
    ref<clip_player> player = cart.get<clip_player>();
};

TEST_F(clip_player_test, holds_the_last_pose_and_leaves_the_rest_of_the_object_alone) {
    // The slide has only a position track, so this turn must outlast it and not fall back to the
    // spawned 30 degrees.
    cart.set_local_euler({0, 70, 0});
    run_seconds(3);
    EXPECT_FALSE(player->playing());
    EXPECT_THAT(cart.position(), is_near({4, 0, 0}));
    EXPECT_NEAR(cart.euler().y, 70, 1e-3f);
    EXPECT_EQ(cart.get<bell>()->rings, 100);
}

TEST_F(clip_player_test, an_event_comes_once_in_each_loop_however_long_the_step) {
    player->play("toll");
    run_seconds(1.25f);
    EXPECT_EQ(cart.get<bell>()->rings, 3);
    // Events at 0, 0.5 and 1 s made 3; the step from 1.25 to 3.25 s passes 1.5, 2, 2.5 and 3, so 3
    // + 4 = 7.
    player->evaluate(2);
    EXPECT_EQ(cart.get<bell>()->rings, 7);
}

TEST_F(clip_player_test, fades_from_one_clip_to_the_next) {
    // Past the slide's end x stays 4, so halfway through the fade x is 4 / 2 and y is 2 / 2.
    player->set_time(5);
    player->cross_fade("toll", 2);
    run_seconds(1);
    EXPECT_THAT(cart.position(), is_near({2, 1, 0}, 1e-3f));
    EXPECT_NEAR(player->time(), 1, 1e-3f);
}

}  // namespace
}  // namespace talvik
