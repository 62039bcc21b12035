/*
 * Builds a small scene for each prop and checks how it moves, lights up or sounds: a bell rope, a
 * plant, a lamp, a fire, a train car with its grip, a turntable and a ball that knocks. The tests
 * add the component by hand, let steps or frames pass, and read its fields or the object's
 * transform. Swaying and flickering are sampled as they go and judged by their extremes, while
 * motion with a fixed end is given time to arrive there.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/lights.h"
#include "platform/render/sky.h"
#include "state/cs_main.h"
#include "support/physics_yard.h"
#include "support/scene_test.h"
#include "world/props/bell.h"
#include "world/props/bump.h"
#include "world/props/lamps.h"
#include "world/props/sway.h"

namespace talvik {
namespace {

using props = scene_test;

// A ring swings out and back, a little less far each time, and comes to rest: each end of a swing is reached.
TEST_F(props, a_rung_bell_swings_five_times_less_far_and_settles) {
    const object bell = object::create("obj_suzu");
    const object bottom = object::create("link3", bell);
    const auto rope = bell.add<cs_rope>([&](cs_rope& r) { r.link3 = bottom; });
    ASSERT_TRUE(rope->f_rope_start());
    std::vector<float> ends;
    // The first swing goes to the negative side, so the search for turning points starts with that
    // direction; a wrong sign here would record the start as an end.
    float last = 0, direction = -1;
    int steps = 0;
    // The cap of 1500 steps ends the loop even if the rope keeps swinging; the expectation below
    // then fails instead of the test hanging.
    for (; rope->rope_swing > 0 && steps < 1500; ++steps) {
        run_steps(1);
        // A change against the current direction means that the rope has just turned, so the angle
        // of the step before was the end of that swing.
        if ((rope->rope_angle - last) * direction < 0) {
            ends.push_back(last);
            direction = -direction;
        }
        last = rope->rope_angle;
    }
    EXPECT_LT(steps, 750) << "at rest within 15 s";
    // Each end is two thirds of the one before, on the other side: 8 * 2/3 = 5.333, then 3.556,
    // 2.370 and 1.580.
    const float expected[] = {-8, 5.333f, -3.556f, 2.370f, -1.580f};
    ASSERT_GE(ends.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(ends[i], expected[i], 0.01f) << i;
    EXPECT_EQ(rope->rope_angle, 0);
    EXPECT_THAT(bottom.local_euler(), is_near({0, 0, 0}, 0.001f));
}

TEST_F(props, a_bell_rings_again_only_once_its_first_swings_are_done) {
    const auto rope = object::create("obj_suzu").add<cs_rope>();
    ASSERT_TRUE(rope->f_rope_start());
    run_steps(5);
    EXPECT_FALSE(rope->f_rope_start());
    EXPECT_LT(rope->rope_angle, -1) << "a refused ring leaves the swing alone";
    while (rope->rope_swing > 2) run_steps(1);
    EXPECT_TRUE(rope->f_rope_start());
    // A ring that is taken starts afresh from the middle, whatever swing was left over.
    EXPECT_EQ(rope->rope_angle, 0);
    EXPECT_EQ(rope->rope_swing, 5);
    EXPECT_EQ(rope->rope_angle_target, cs_rope::first_swing);
}

TEST_F(props, a_plant_bends_the_way_she_walks_and_springs_back) {
    // The rows fit a scale of 200 degrees per unit of speed: z speed 0.2 bends x by 40, x speed
    // 0.1 bends z by -20. A bend is held to 70, as 6 * 200 shows, and where the z speed is almost
    // nothing, as with -0.003, x takes 65 instead.
    struct {
        vec3 walk;
        vec3 bent;  // degrees about x and z
    } const cases[] = {{{0, 0, 0}, {65, 0, 0}},
                       {{0.004f, 0, -0.003f}, {65, 0, -0.8f}},
                       {{0.1f, 0, 0.2f}, {40, 0, -20}},
                       {{-6, 0, 6}, {70, 0, 70}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.walk.x);
        const object plant = object::create("plant");
        // A heading of its own, so that the last check shows the plant returning to its former
        // pose and not to zero.
        plant.set_euler({0, 30, 0});
        const auto tree = plant.add<cs_tree>();
        run_frames(1);
        tree->f_push(each.walk);
        run_seconds(3);
        EXPECT_NEAR(tree->rot_x, each.bent.x, 0.01f);
        EXPECT_NEAR(tree->rot_z, each.bent.z, 0.01f);
        EXPECT_EQ(tree->bend_step, cs_tree::bend::bending);
        tree->f_release();
        run_seconds(1);
        EXPECT_GT(std::abs(tree->rot_x) + std::abs(tree->rot_z), 0.5f) << "it springs back more slowly";
        run_seconds(6);
        EXPECT_EQ(tree->bend_step, cs_tree::bend::rest);
        EXPECT_THAT(plant.euler(), is_near({0, 30, 0}, 0.01f));
        plant.destroy();
    }
}

TEST_F(props, a_plant_feels_only_the_player) {
    add_floor();
    const object plant = add_box("plant", {0, 1, 0}, {2, 2, 2}, true);
    const auto tree = plant.add<cs_tree>();
    const ref<rigid_body> stranger = add_person({-0.6f, 0, 0});
    run_steps(3);
    EXPECT_EQ(tree->bend_step, cs_tree::bend::rest);
    const ref<rigid_body> player = add_person({0.6f, 0, 0});
    // Tagged before the next step, so that the tag is there when physics first reports the
    // contact.
    player->self().set_tag("Player");
    run_steps(3);
    EXPECT_EQ(tree->bend_step, cs_tree::bend::bending);
    // The stranger still stands at the plant, so springing back shows that the player's leaving
    // alone decides it.
    player->self().set_position({8, 0, 0});
    run_steps(3);
    EXPECT_EQ(tree->bend_step, cs_tree::bend::springing_back);
    stranger->self().destroy();
}

TEST_F(props, a_lamp_is_lit_only_near_the_player) {
    cs_main::obj_player = object::create("obj_player");
    const object lamp = object::create("lamp");
    const auto bulb = object::create("bulb", lamp).add<point_light>();
    const auto switching = lamp.add<cs_light>();
    EXPECT_FALSE(bulb->enabled);
    // The order matters: at exactly 7 the lamp keeps the state it had, lit when she comes from 3
    // and dark when she comes from 7.5. Only nearer than 7 does it light again.
    struct {
        float away;
        bool lit;
    } const walk[] = {{3, true}, {7, true}, {7.5f, false}, {7, false}, {6.9f, true}};
    run_seconds(cs_light::poll_every);  // the first look finds the player
    for (const auto& each : walk) {
        SCOPED_TRACE(each.away);
        cs_main::obj_player.set_position({each.away, 0, 0});
        run_seconds(cs_light::poll_every);
        EXPECT_EQ(switching->light_on, each.lit);
        EXPECT_EQ(static_cast<bool>(bulb->enabled), each.lit);
    }
}

TEST_F(props, a_fire_wavers_and_flickers_within_its_bounds) {
    const object fire = object::create("fire");
    const object light = object::create("obj_light", fire);
    light.set_local_position({0, 1.1f, 0});
    const auto lamp = light.add<point_light>([](point_light& l) { l.intensity = 2; });
    light.add<cs_bonfire>();
    // Both start outside the expected range, so the first frame replaces them.
    float low = 10, high = 0;
    for (int frame = 0; frame < 600; ++frame) {
        run_frames(1);
        low = std::min(low, lamp->intensity);
        high = std::max(high, lamp->intensity);
        ASSERT_NEAR(light.local_position().y, 1.1f, 1e-5f);
        ASSERT_LE(std::abs(light.local_position().z), cs_bonfire::wander + 1e-5f);
    }
    EXPECT_GE(low, 1.5f - 1e-4f);
    EXPECT_LE(high, 2.5f + 1e-4f);
    EXPECT_GT(high - low, 0.3f) << "it flickers";
}

// The grip rolls to each side in turn, and the car sways about where it stood, never further than its reach.
TEST_F(props, a_train_car_and_its_grips_sway_to_both_sides) {
    const object car = object::create("car");
    // Turned by 90 degrees, the car has its own x axis along the world's z, which is where the
    // sway is looked for; x and y must hold still.
    car.set_pose({5, 1, 2}, from_euler(0, 90, 0));
    car.add<cs_train_shake>();
    const object strap = object::create("grip", car);
    const auto grip = strap.add<cs_grip>();
    float car_low = 0, car_high = 0, roll_low = 0, roll_high = 0;
    for (int step = 0; step < 2000; ++step) {
        run_steps(1);
        const vec3 off = car.position() - vec3{5, 1, 2};
        ASSERT_NEAR(off.x, 0, 1e-5f);
        ASSERT_NEAR(off.y, 0, 1e-5f);
        car_low = std::min(car_low, off.z);
        car_high = std::max(car_high, off.z);
        roll_low = std::min(roll_low, grip->current_x);
        roll_high = std::max(roll_high, grip->current_x);
    }
    EXPECT_LT(car_low, -0.015f);
    EXPECT_GT(car_high, 0.015f);
    EXPECT_GE(car_low, -cs_train_shake::reach);
    EXPECT_LE(car_high, cs_train_shake::reach);
    EXPECT_LT(roll_low, -2.5f);
    EXPECT_GT(roll_high, 2.5f);
    EXPECT_GE(roll_low, -cs_grip::reach);
    EXPECT_LE(roll_high, cs_grip::reach);
}

TEST_F(props, a_turntable_turns_at_its_speed) {
    const object table = object::create("turntable");
    const auto base = table.add<cs_base>([](cs_base& b) { b.rot_speed = 0.5f; });
    // Two seconds are 100 physics steps, and 0.5 degrees in each makes 50.
    run_seconds(2);
    EXPECT_NEAR(base->rot_y, 50, 0.01f);
    EXPECT_NEAR(table.euler().y, 50, 0.01f);
}

TEST_F(props, a_thing_knocks_only_on_a_hard_hit) {
    add_floor();
    for (const float speed : {1.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        const ref<rigid_body> ball = add_ball({0, 0.5f, 0}, 0.1f);
        const auto sound = ball->self().add<audio_source>([](audio_source& source) { source.clip = "sfx/sfx_impact"; });
        ball->self().add<cs_bounce_sfx>();
        ball->set_velocity({0, -speed, 0});
        // Without gravity the ball meets the floor at the speed it was given, so the two speeds
        // stay on either side of the limit.
        ball->use_gravity = false;
        bool heard = false;
        for (int step = 0; step < 40; ++step) {
            run_steps(1);
            // Gathered at each step, as a short sound may be over before the loop ends.
            heard = heard || sound->playing();
        }
        // Both outcomes are tried only while hard_hit is at least 1 and below 4.
        EXPECT_EQ(heard, speed > cs_bounce_sfx::hard_hit);
        ball->self().destroy();
        run_frames(1);
    }
}

}  // namespace
}  // namespace talvik
