#include <functional>

#include "platform/physics/hinge_joint.h"
#include "platform/physics/queries.h"
#include "platform/physics/wheel_collider.h"
#include "support/physics_yard.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

using bodies = scene_test;

void lay_box_floor() {
    add_floor(200);
}

void lay_tiled_floor() {
    add_tiled_floor(80);
}

void lay_slabs() {
    for (int z = -2; z < 40; ++z) add_box("slab", {30, -0.1f, z}, {4, 0.2f, 1});
}

struct any_floor : scene_test, testing::WithParamInterface<void (*)()> {};
INSTANTIATE_TEST_SUITE_P(bodies, any_floor, testing::Values(lay_box_floor, lay_tiled_floor, lay_slabs));

TEST_P(any_floor, a_capsule_rests_on_it_and_runs_over_it_without_a_hop) {
    GetParam()();
    const auto person = add_person({30.3f, 0.5f, 0.2f});
    run_seconds(1.5f);
    EXPECT_THAT(person->self().position(), is_near({30.3f, 0, 0.2f}, 0.001f));

    float highest = 0;
    for (int i = 0; i < 200; ++i) {
        person->add_force({0, 0, 1015});
        run_steps(1);
        highest = std::max(highest, std::abs(person->self().position().y));
    }
    EXPECT_LT(highest, 0.002f);
    EXPECT_THAT(person->velocity(), is_near({0, 0, 6.09f}, 0.02f));
}

TEST_F(bodies, forces_last_a_step_impulses_act_at_once_and_drag_50_is_a_brake) {
    const auto ball = add_ball({});
    ball->use_gravity = false;
    ball->set_mass(2);
    ball->add_impulse({4, 0, 0});
    EXPECT_EQ(ball->velocity(), vec3(2, 0, 0));
    ball->add_force({100, 0, 0});
    ball->add_torque({0, 1000, 0});
    run_steps(3);
    EXPECT_THAT(ball->velocity(), is_near({3, 0, 0}));
    EXPECT_NEAR(ball->angular_velocity().y, 7, 0.05f);

    ball->drag = 50;
    ball->use_gravity = true;
    run_steps(1);
    EXPECT_EQ(ball->velocity(), vec3{});
}

TEST_F(bodies, move_evenly_from_frame_to_frame_even_when_turned_between_steps) {
    const auto ball = add_ball({});
    ball->use_gravity = false;
    ball->set_velocity({3, 0, 0});
    run_frames(5);
    for (int i = 0; i < 20; ++i) {
        const float before = ball->self().position().x;
        ball->self().turn({0, 5, 0});
        run_frame();
        EXPECT_NEAR(ball->self().position().x - before, 3 * frame_time, 1e-4f);
    }
}

TEST_F(bodies, a_fast_ball_bounces_off_a_thin_wall) {
    add_box("wall", {0, 0, 10}, {10, 10, 0.02f});
    const auto ball = add_ball({}, 0.04f, 0.5f);
    ball->set_velocity({0, 0, 60});
    run_seconds(0.5f);
    EXPECT_LT(ball->self().position().z, 10);
    EXPECT_NEAR(ball->velocity().z, -30, 1);
}

// A low ball that meets the floor in the same step as a thin wall beyond it: the wall must still stop it, from
// wherever in a step's travel it starts.
TEST_F(bodies, a_fast_low_ball_bounces_off_a_thin_wall_over_a_floor) {
    struct launch {
        float height;
        vec3 velocity;
    };
    const launch launches[] = {{0.05f, {0, 0, 11}}, {0.3f, {0, -4, 11}}, {0.12f, {0, -2, 11}}, {0.05f, {1, 1.5f, 11}}};
    for (const launch& thrown : launches) {
        for (int phase = 0; phase < 11; ++phase) {
            SCOPED_TRACE(testing::Message() << "from " << thrown.height << " m, " << thrown.velocity.y << " m/s up, "
                                            << phase << " hundredths on");
            const object floor = add_floor(), fence = add_box("fence", {0, 1.3f, 3}, {10, 2.6f, 0.15f});
            const auto ball = add_ball({0, thrown.height, 0.02f * static_cast<float>(phase)}, 0.05f, 0.6f);
            ball->set_mass(1.6f);
            ball->set_velocity(thrown.velocity);
            run_seconds(1);
            EXPECT_LT(ball->self().position().z, 3);
            for (const object thing : {floor, fence, ball->self()}) thing.destroy();
            run_steps(1);
        }
    }
}

// Driven into the corner of a fence, a ball that the first wall stops slides on along it within the same step: the
// second wall must stop it too, whatever the speed and the angle.
TEST_F(bodies, a_fast_ball_stays_inside_the_corner_of_a_thin_fence) {
    for (const float speed : {12.0f, 20.0f, 28.0f, 36.0f}) {
        for (const float angle : {10.0f, 30.0f, 45.0f, 60.0f, 80.0f}) {
            for (const float height : {0.05f, 1.0f}) {
                SCOPED_TRACE(testing::Message() << speed << " m/s at " << angle << " degrees, from " << height << " m");
                const object floor = add_floor(), south = add_box("south", {5, 1.3f, 0}, {10, 2.6f, 0.15f}),
                             west = add_box("west", {0, 1.3f, 5}, {0.15f, 2.6f, 10});
                const vec3 heading{std::cos(radians(angle)), 0, std::sin(radians(angle))};
                const auto ball = add_ball(vec3{0.3f, height, 0.3f} + heading * (0.1f * speed), 0.05f, 0.6f);
                ball->set_mass(1.6f);
                ball->set_velocity(-heading * speed);
                run_seconds(1);
                EXPECT_GT(ball->self().position().x, 0);
                EXPECT_GT(ball->self().position().z, 0);
                for (const object thing : {floor, south, west, ball->self()}) thing.destroy();
                run_steps(1);
            }
        }
    }
}

TEST_F(bodies, a_kinematic_rider_is_carried_and_does_not_push_its_ride) {
    const auto ride = add_ball({}, 0.5f);
    const auto rider = add_person({0, 0.1f, 0});
    rider->set_kinematic(true);
    rider->self().set_parent(ride->self());
    ride->use_gravity = false;
    ride->set_velocity({2, 0, 0});
    run_seconds(2);
    EXPECT_THAT(rider->self().position(), is_near({4, 0.1f, 0}, 0.05f));
    EXPECT_EQ(rider->velocity(), vec3{});
    EXPECT_THAT(overlap_sphere({4, 1.5f, 0}, 0.1f), testing::ElementsAre(rider->self()));
}

TEST_F(bodies, a_sleeper_falls_when_its_floor_is_ignored_or_gone) {
    const object shelf = add_box("shelf", {0, 4.5f, 0}, {2, 1, 2});
    add_floor();
    const auto ball = add_ball({0, 5.1f, 0});
    ball->self().set_layer(10);
    run_seconds(4);
    shelf.destroy();
    run_seconds(5);
    EXPECT_NEAR(ball->self().position().y, 0.1f, 0.002f);
    ignore_layer_pair(0, 10);
    run_seconds(1);
    EXPECT_LT(ball->self().position().y, -3);
}

// A body firm against a layer stands as a wall to the moving bodies of that layer, which stop against it, and it is
// pushed by the rest as ever; taken back, the firmness leaves it its own mass, and the same body shoves it again.
struct a_firm_body : scene_test, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(bodies, a_firm_body, testing::Values(11, 12));

TEST_P(a_firm_body, is_not_pushed_by_the_layer_that_it_is_firm_against_alone) {
    add_floor();
    const auto stander = add_person({0, 0, 0});
    const auto pusher = add_person({-1, 0, 0});
    pusher->self().set_layer(GetParam());
    stander->set_firm_against(only_layers(3, 11));
    const auto shove = [&](float seconds) {
        for (int step = 0; step < round_to_int(seconds / step_time); ++step) {
            pusher->add_force({600, 0, 0});
            run_steps(1);
        }
    };
    shove(2);
    if (GetParam() == 11) {
        EXPECT_THAT(stander->self().position(), is_near({0, 0, 0}, 0.001f));
        EXPECT_NEAR(pusher->self().position().x, -0.84f, 0.01f);
        stander->set_firm_against(0);
        shove(1);
    }
    EXPECT_GT(stander->self().position().x, 0.5f);
    EXPECT_NEAR(stander->self().position().x - pusher->self().position().x, 0.84f, 0.01f);
}

// Bodies switch between being moved by the physics and by the game; only those that the physics moves are woken,
// stepped and shown, so each switch must count at once.
TEST_F(bodies, a_body_let_go_falls_onto_a_kinematic_floor_and_wakes_when_that_rises) {
    const auto floor = add_box("floor", {0, -0.5f, 0}, {4, 1, 4}).add<rigid_body>();
    floor->set_kinematic(true);
    const auto ball = add_ball({0, 2, 0});
    ball->set_kinematic(true);
    run_seconds(1);
    EXPECT_THAT(ball->self().position(), is_near({0, 2, 0}));
    ball->set_kinematic(false);
    run_seconds(4);
    EXPECT_NEAR(ball->self().position().y, 0.1f, 0.002f);

    // Asleep by now: only the floor's move can wake it.
    floor->self().set_position({0, 0, 0});
    run_seconds(1);
    EXPECT_NEAR(ball->self().position().y, 0.6f, 0.01f);
    ball->set_kinematic(true);
    floor->self().set_position({0, 0.5f, 0});
    run_seconds(1);
    EXPECT_NEAR(ball->self().position().y, 0.6f, 0.002f);
}

// How a floor goes away under a ball asleep on it: it is woken wherever the floor was, not only where it now is.
struct floor_move {
    const char* name;
    vec3 velocity;  // m/s, for `seconds`, set frame by frame as the game's rides are moved
    float seconds;
    float ball_after, within;  // m, the ball's height a second later
};

struct a_kinematic_floor_moving_away : scene_test, testing::WithParamInterface<floor_move> {};
INSTANTIATE_TEST_SUITE_P(bodies, a_kinematic_floor_moving_away,
                         testing::Values(floor_move{"dropped_at_once", {0, -30, 0}, frame_time, -0.4f, 0.005f},
                                         floor_move{"sinking_like_a_lift", {0, -6, 0}, 0.25f, -1.4f, 0.005f},
                                         // Falling freely for that second: 0.1 m - 9.81 m/s² x (1 s)² / 2.
                                         floor_move{"pulled_out_sideways", {300, 0, 0}, frame_time, -4.8f, 0.2f}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_P(a_kinematic_floor_moving_away, leaves_no_sleeper_in_the_air) {
    const floor_move& move = GetParam();
    const auto floor = add_box("floor", {0, -0.5f, 0}, {4, 1, 4}).add<rigid_body>();
    floor->set_kinematic(true);
    const auto ball = add_ball({0, 0.1f, 0});
    run_seconds(4);  // asleep by now: only the floor's move can wake it

    for (int frame = 0; frame < round_to_int(move.seconds / frame_time); ++frame) {
        floor->self().set_position(floor->self().position() + move.velocity * frame_time);
        run_frame();
    }
    run_seconds(1);
    EXPECT_THAT(ball->self().position(), is_near({0, move.ball_after, 0}, move.within));
}

// Bodies that touch sleep and wake as one island, numbered among the bodies of a level with static colliders
// between them: the box on top must fall once the one beneath is pulled out, though nothing else touched it.
TEST_F(bodies, a_stack_wakes_as_one_when_its_bottom_is_pulled_out) {
    add_floor();
    for (int x = 0; x < 4; ++x) add_box("post", {-4.0f + static_cast<float>(x), 0.5f, 3}, {0.2f, 1, 0.2f});
    const auto bottom = add_box("bottom", {0, 0.25f, 0}, vec3{0.5f}).add<rigid_body>();
    add_box("wall", {0, 0.5f, -3}, {6, 1, 0.2f});
    const auto top = add_box("top", {0, 0.75f, 0}, vec3{0.5f}).add<rigid_body>();
    run_seconds(4);  // asleep by now
    EXPECT_NEAR(top->self().position().y, 0.75f, 0.005f);
    bottom->set_velocity({5, 0, 0});
    run_seconds(2);
    EXPECT_NEAR(top->self().position().y, 0.25f, 0.01f);
}

// A body placed at rest sleeps once its first steps show that it stays so. One that falls, is pushed out of the
// floor (without speed), or is pushed at once, or is not said to be placed at rest, is still awake a second after it
// joined, as a body sleeps after two seconds at rest; pushed, a sleeper wakes.
struct resting_start {
    const char* name;
    float height;  // of the ball's middle, its radius 0.1 m above the floor
    bool placed_at_rest, pushed_at_once;
    bool asleep_after_a_second;
};
struct a_body_placed_at_rest : scene_test, testing::WithParamInterface<resting_start> {};
INSTANTIATE_TEST_SUITE_P(bodies, a_body_placed_at_rest,
                         testing::Values(resting_start{"on_the_floor", 0.1f, true, false, true},
                                         resting_start{"not_so_said", 0.1f, false, false, false},
                                         resting_start{"in_the_air", 1, true, false, false},
                                         resting_start{"put_into_the_floor", 0.095f, true, false, false},
                                         resting_start{"pushed_at_once", 0.1f, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(a_body_placed_at_rest, sleeps_soon_only_while_it_stays_so) {
    const resting_start start = GetParam();
    add_floor();
    const auto ball = add_ball({0, start.height, 0});
    ball->placed_at_rest = start.placed_at_rest;
    if (start.pushed_at_once) ball->add_force({0, 0, 10});
    run_seconds(1);
    EXPECT_NEAR(ball->self().position().y, 0.1f, 0.002f);
    EXPECT_EQ(ball->sleeping(), start.asleep_after_a_second);
    run_seconds(2);
    EXPECT_EQ(ball->sleeping(), !start.pushed_at_once);  // the pushed one rolls on
    ball->add_force({10, 0, 0});
    EXPECT_FALSE(ball->sleeping());
}

// A collider without a body, moved by the game, wakes what it lands on as well as what it leaves.
TEST_F(bodies, a_wall_put_into_a_sleeper_pushes_it_aside) {
    add_floor();
    const auto ball = add_ball({0, 0.1f, 0});
    const object wall = add_box("wall", {-0.5f, 0.5f, 0}, {0.2f, 1, 2});
    run_seconds(4);
    wall.set_position({-0.15f, 0.5f, 0});  // 0.05 m into the ball
    run_seconds(1);
    EXPECT_NEAR(ball->self().position().x, 0.05f, 0.005f);
}

TEST_F(bodies, refuse_what_is_not_finite) {
    add_floor();
    const auto ball = add_ball({0, 0.1f, 0});
    ball->add_force({NAN, 0, 0});
    ball->add_impulse({0, INFINITY, 0});
    run_steps(5);
    EXPECT_THAT(ball->self().position(), is_near({0, 0.1f, 0}, 0.002f));
    EXPECT_EQ(take_warnings().size(), 1u);
}

TEST_F(bodies, a_hinged_body_swings_about_its_anchor_and_its_spring_brings_it_back) {
    const auto seat = add_ball({0, 1, 0});
    const auto hinge = seat->self().add<hinge_joint>();
    hinge->anchor = {0, 2, 0};
    seat->set_velocity({1, 0, 3});
    run_seconds(0.6f);
    EXPECT_NEAR(distance(seat->self().position(), vec3{0, 3, 0}), 2, 0.02f);
    EXPECT_NEAR(seat->self().position().x, 0, 0.01f);
    EXPECT_LT(hinge->angle(), -25);

    seat->use_gravity = false;
    hinge->spring = 40;
    hinge->damper = 15;
    run_seconds(5);
    EXPECT_NEAR(hinge->angle(), 0, 1);
}

TEST_F(bodies, wheels_carry_drive_and_steer) {
    add_floor();
    const object cart = add_box("cart", {0, 0.45f, 0}, {0.6f, 0.2f, 1.2f});
    cart.add<rigid_body>()->set_mass(40);
    std::vector<ref<wheel_collider>> wheels;
    for (const vec3 hub : {vec3{0, 0, 0.6f}, vec3{-0.4f, 0, -0.6f}, vec3{0.4f, 0, -0.6f}}) {
        wheels.push_back(object::create("wheel", cart).add<wheel_collider>());
        wheels.back()->self().set_local_position(hub);
        wheels.back()->motor_torque = 5;
    }
    run_seconds(3);
    EXPECT_NEAR(cart.position().y, 0.39f, 0.02f);
    EXPECT_NEAR(wheels[0]->rpm() / 60 * 2 * pi * 0.33f, cart.get<rigid_body>()->velocity().z, 0.1f);
    EXPECT_GT(cart.position().z, 3);
    wheels[0]->steer_angle = 15;
    run_seconds(1);
    EXPECT_THAT(cart.euler().y, testing::AllOf(testing::Gt(25), testing::Lt(60)));
}

// A parked cart's wheels rest on the same ground from step to step, and what they felt is kept while nothing that
// their rays could meet has moved. Each change of the ground under a wheel must still be felt in the very step after
// it: the floor taken away, moved up, a plank laid under it and another body's crate pushed under it.
TEST_F(bodies, a_parked_cart_feels_every_change_of_the_ground_under_a_wheel_in_the_next_step) {
    const object floor = add_floor();
    const object cart = add_box("cart", {0, 0.45f, 0}, {0.6f, 0.2f, 1.2f});
    const auto body = cart.add<rigid_body>();
    body->set_mass(40);
    body->drag = 20;  // as a parked bicycle's
    body->upright = true;
    std::vector<ref<wheel_collider>> wheels;
    for (const vec3 hub : {vec3{0, 0, 0.6f}, vec3{-0.4f, 0, -0.6f}, vec3{0.4f, 0, -0.6f}}) {
        wheels.push_back(object::create("wheel", cart).add<wheel_collider>());
        wheels.back()->self().set_local_position(hub);
    }
    const object crate = add_box("crate", {5, 0.025f, 0}, {0.4f, 0.05f, 0.4f});
    crate.add<rigid_body>()->set_kinematic(true);
    const auto settle = [&] {
        run_seconds(4);
        const vec3 was = cart.position();
        const quat turned = cart.rotation();
        run_steps(1);
        ASSERT_EQ(cart.position(), was) << "it rests to the bit, so that what its wheels felt is kept";
        ASSERT_EQ(cart.rotation(), turned);
    };
    const object plank = add_box("plank", {0, 0.025f, 0.6f}, {0.4f, 0.05f, 0.4f});
    plank.get<box_collider>()->enabled = false;
    const struct {
        const char* change;
        std::function<void()> make, undo;
        bool grounded;
    } changes[] = {
        {"floor taken away", [&] { floor.get<box_collider>()->enabled = false; },
         [&] { floor.get<box_collider>()->enabled = true; }, false},
        {"floor moved up", [&] { floor.move({0, 0.05f, 0}); }, [&] { floor.move({0, -0.05f, 0}); }, true},
        {"plank laid", [&] { plank.get<box_collider>()->enabled = true; },
         [&] { plank.get<box_collider>()->enabled = false; }, true},
        {"crate pushed under", [&] { crate.set_position({0, 0.025f, 0.6f}); },
         [&] { crate.set_position({5, 0.025f, 0}); }, true},
    };
    for (const auto& [change, make, undo, grounded] : changes) {
        settle();
        make();
        run_steps(1);
        EXPECT_EQ(wheels[0]->grounded(), grounded) << change;
        // Lifted, or fallen, at once: a wheel that felt the ground as it was would hold it still.
        EXPECT_GT(std::abs(body->velocity().y), 0.02f) << change;
        undo();
    }
}

}  // namespace
}  // namespace talvik
