#include <fmt/format.h>

#include "minigames/ferris_wheel/cs_fw.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "platform/scene/query.h"
#include "state/cs_main.h"
#include "support/physics_yard.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

// Counts what enters a volume, beside the cabin's own component.
class entries : public component, public physics_listener {
public:
    void on_trigger_enter(object) override { ++count; }
    int count = 0;
};

// A small wheel laid out as the park's: a root with the wheel and its rim points, and a group of cabins with their
// doors, volumes and the platform with its four gates. Cabin 0 starts at the bottom, by the platform.
class ferris_wheel : public scene_test {
protected:
    static constexpr float radius = 8.5f;  // m

    ferris_wheel() {
        const object cabins = object::create("cabins");
        cabins.set_parent(root);
        make_entrance(cabins);
        for (int i = 0; i < cs_fw::cabin_count; ++i) make_cabin(cabins, i);
        wheel.set_parent(root);
        wheel.set_position({0, radius, 0});
        for (int i = 0; i < cs_fw::cabin_count; ++i) {
            const float angle = radians(-90.0f + 360.0f * static_cast<float>(i) / cs_fw::cabin_count);
            const object anchor = object::create(fmt::format("anchor{}", i));
            anchor.set_parent(wheel);
            anchor.set_local_position({0, radius * std::sin(angle), radius * std::cos(angle)});
        }
        wheel.add<cs_fw>();
    }

    void make_entrance(object cabins) {
        entrance.set_parent(cabins);
        entrance.set_position({0, 1, 0});
        for (int i = 1; i <= 4; ++i) object::create(fmt::format("gate{}", i)).set_parent(entrance);
        entrance.add<audio_source>();
        entrance.add<cs_fw_gates>([this](cs_fw_gates& gates) {
            gates.gate1 = entrance.child("gate1");
            gates.gate2 = entrance.child("gate2");
            gates.gate3 = entrance.child("gate3");
            gates.gate4 = entrance.child("gate4");
        });
    }

    static void make_cabin(object cabins, int number) {
        const object cabin = object::create(fmt::format("obj_cabin{}", number));
        cabin.set_parent(cabins);
        cabin.add<rigid_body>()->set_kinematic(true);
        for (const char* part : {"solids", "trigger_fw", "obj_fw_door", "obj_fw_door1"}) {
            object::create(part).set_parent(cabin);
        }
        object::create("solid").set_parent(cabin.child("obj_fw_door"));
        const object inside = add_box("obj_fw_inside", {}, {2, 2, 2}, true);
        inside.set_parent(cabin);
        inside.set_local_position({0, 1, 0});
        inside.add<entries>();
        inside.add<cs_fw_trigger>();
    }

    object cabin(int number) const { return root.child(fmt::format("cabins/obj_cabin{}", number)); }
    ref<cs_fw_trigger> doors(int number) const { return cabin(number).child("obj_fw_inside").get<cs_fw_trigger>(); }
    ref<cs_fw_gates> gates() const { return entrance.get<cs_fw_gates>(); }

    object root = object::create("obj_fw");
    object wheel = object::create("obj_wheel");
    object entrance = object::create("obj_entrance");
};

TEST_F(ferris_wheel, turns_six_tenths_of_a_degree_a_second_past_a_whole_turn_with_every_cabin_upright_at_its_point) {
    run_seconds(10);
    EXPECT_NEAR(wheel.get<cs_fw>()->rot_x, 6, 0.01f);
    wheel.get<cs_fw>()->rot_x = 359.9f;
    run_seconds(1);
    EXPECT_NEAR(wheel.get<cs_fw>()->rot_x, 360.5f, 0.01f);
    read_query("level");  // as the state is read
    for (int i = 0; i < cs_fw::cabin_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(cabin(i).position(), is_near(wheel.child(fmt::format("anchor{}", i)).position(), 1e-3f));
        EXPECT_THAT(cabin(i).euler(), is_near({0, 0, 0}));
    }
}

// What physics holds, and what the player sees from near, is at its point in every frame; a cabin far from both lags
// some frames, as nobody sees it, until the state is read.
TEST_F(ferris_wheel, keeps_held_cabins_at_their_points_in_every_frame_and_every_cabin_while_the_player_is_near) {
    const auto at_point = [&](int number) {
        return distance(cabin(number).position(), wheel.child(fmt::format("anchor{}", number)).position()) < 1e-5f;
    };
    const object player = object::create("obj_player");
    cs_main::obj_player = player;
    for (const auto [from_hub, all_placed] : {std::pair{60.0f, false}, std::pair{15.0f, true}}) {
        SCOPED_TRACE(from_hub);
        player.set_position(wheel.position() + vec3{from_hub, 0, 0});
        run_seconds(0.3f);  // the doors have looked for the platform
        bool any_behind = false;
        for (int frame = 0; frame < 2 * cs_fw::placed_every; ++frame) {
            run_frames(1);
            EXPECT_TRUE(at_point(0) && at_point(1));  // at the platform, and 3.3 m from it
            for (int i = 2; i < cs_fw::cabin_count; ++i) any_behind |= !at_point(i);
        }
        EXPECT_EQ(any_behind, !all_placed);
        read_query("level");
        for (int i = 0; i < cs_fw::cabin_count; ++i) EXPECT_TRUE(at_point(i)) << i;
    }
    cs_main::obj_player = {};
}

// Somebody waiting on the platform slows it while a cabin's doorway faces the edge, and only then; a rider does not.
TEST_F(ferris_wheel, creeps_while_the_player_waits_at_a_cabin_passing_the_platform) {
    const object player = object::create("obj_player");
    player.set_position({0, 0, -1.5f});
    cs_main::obj_player = player;
    run_seconds(10);  // cabin 0, at the bottom, faces the edge for its first 0.6 m: some 20 s at the crawl
    EXPECT_NEAR(wheel.get<cs_fw>()->rot_x, 6 * cs_fw::boarding_share, 0.01f);

    wheel.get<cs_fw>()->rot_x = 11;  // half way between two cabins
    run_seconds(1);
    EXPECT_NEAR(wheel.get<cs_fw>()->rot_x, 11.6f, 0.01f);

    wheel.get<cs_fw>()->rot_x = 0;
    run_seconds(0.1f);
    player.set_parent(cabin(0));
    run_seconds(1);
    EXPECT_NEAR(wheel.get<cs_fw>()->rot_x, 0.6f + 0.06f * cs_fw::boarding_share, 0.01f);
    cs_main::obj_player = {};
}

// At the platform the doors and the gates open; once the cabin has moved on they close again.
TEST_F(ferris_wheel, opens_the_doors_and_gates_at_the_platform_and_closes_them_beyond_it) {
    const auto at_bottom = doors(0), at_top = doors(8);
    run_seconds(0.3f);
    EXPECT_EQ(at_bottom->step, cs_fw_trigger::state::opening);
    EXPECT_EQ(at_top->step, cs_fw_trigger::state::closed);
    EXPECT_EQ(gates()->step, cs_fw_gates::state::opening);
    run_seconds(1.2f);
    EXPECT_EQ(at_bottom->step, cs_fw_trigger::state::open);
    EXPECT_THAT(cabin(0).child("obj_fw_door").local_position(), is_near(at_bottom->move_target));
    EXPECT_THAT(cabin(0).child("obj_fw_door1").local_position(), is_near(-at_bottom->move_target));
    EXPECT_EQ(gates()->step, cs_fw_gates::state::open);
    EXPECT_THAT(entrance.child("gate3").local_position(), is_near(gates()->move_target));

    // At 0.6 degrees a second the cabin leaves the platform's reach after some 10 s, and the next one, 22.5 degrees
    // behind, reaches it after some 27 s.
    run_seconds(12);
    EXPECT_EQ(at_bottom->step, cs_fw_trigger::state::closed);
    EXPECT_THAT(cabin(0).child("obj_fw_door").local_position(), is_near({}));
    EXPECT_EQ(gates()->step, cs_fw_gates::state::closed);
    EXPECT_THAT(entrance.child("gate1").local_position(), is_near({}));
    EXPECT_EQ(doors(1)->step, cs_fw_trigger::state::closed);
    run_seconds(16);
    EXPECT_EQ(doors(1)->step, cs_fw_trigger::state::open);
    EXPECT_EQ(gates()->step, cs_fw_gates::state::open);
}

// Out of reach of the platform an empty cabin keeps no walls, door shapes or seat; a rider keeps them wherever it is.
TEST_F(ferris_wheel, puts_away_the_walls_of_an_empty_cabin_away_from_the_platform_but_not_of_one_that_carries) {
    run_seconds(0.3f);
    EXPECT_TRUE(cabin(0).child("solids").active());
    for (const char* part : {"solids", "trigger_fw", "obj_fw_door/solid"}) {
        SCOPED_TRACE(part);
        EXPECT_FALSE(cabin(8).child(part).active());
        EXPECT_TRUE(cabin(1).child(part).active());  // 3.3 m from the platform, and coming
    }
    const object rider = object::create("obj_player");
    rider.add<rigid_body>()->set_kinematic(true);
    rider.set_parent(cabin(8));
    run_seconds(0.3f);
    EXPECT_TRUE(cabin(8).child("solids").active());
    EXPECT_TRUE(cabin(8).child("trigger_fw").active());
}

// Its volume and its body go with them, and are back by the time the cabin comes round to the platform, where it boards
// what stands there as before.
TEST_F(ferris_wheel, puts_away_the_volume_and_body_of_a_cabin_out_of_reach_and_has_them_back_to_board_at_the_platform) {
    const auto volume = [&](int number) { return cabin(number).child("obj_fw_inside").get<box_collider>(); };
    add_floor();
    run_seconds(0.3f);
    EXPECT_FALSE(volume(2)->enabled);
    EXPECT_FALSE(cabin(2).get<rigid_body>()->enabled);
    EXPECT_TRUE(volume(1)->enabled);
    wheel.get<cs_fw>()->rot_x += 360.0f * 2 / cs_fw::cabin_count;  // cabin 2 where cabin 0 began
    run_seconds(0.3f);
    ASSERT_LT(distance(cabin(2).child("obj_fw_inside").position(), entrance.position()), 0.5f);
    EXPECT_TRUE(volume(2)->enabled);
    EXPECT_TRUE(cabin(2).get<rigid_body>()->enabled);
    EXPECT_FALSE(volume(0)->enabled);
    const ref<rigid_body> ball = add_ball({0.3f, 0.5f, 0});
    run_steps(3);
    EXPECT_EQ(ball->self().parent(), cabin(2));
}

// "open" while the gates are half closed turns them round without restarting the count, and they end fully open.
TEST_F(ferris_wheel, gates_turned_back_part_way_keep_their_count_and_end_open) {
    entrance.set_position({0, 100, 0});  // out of every cabin's reach
    const auto gate = gates();
    gate->f_activate("close");
    run_steps(20);
    EXPECT_EQ(gate->move_current, 20);
    gate->f_activate("open");
    gate->f_activate("wave");  // changes nothing
    EXPECT_EQ(gate->step, cs_fw_gates::state::opening);
    run_steps(cs_fw_gates::travel_steps - 20 + 1);
    EXPECT_EQ(gate->step, cs_fw_gates::state::open);
    EXPECT_EQ(gate->move_current, 0);
    EXPECT_THAT(entrance.child("gate2").local_position(), is_near(gate->move_target));
}

// A loose body that steps in rides as the cabin's child, without the volume hearing it enter a second time, and is
// let go where it steps out; a kinematic one is left alone.
TEST_F(ferris_wheel, carries_a_loose_body_without_hearing_it_enter_again_and_lets_it_go_outside) {
    add_floor();
    const ref<rigid_body> ball = add_ball({0.3f, 0.5f, 0});
    const ref<rigid_body> post = add_ball({-0.3f, 0.5f, 0});
    post->set_kinematic(true);
    run_steps(3);
    EXPECT_EQ(ball->self().parent(), cabin(0));
    EXPECT_FALSE(ball->interpolate);
    EXPECT_FALSE(post->self().parent());
    run_seconds(5);
    EXPECT_EQ(cabin(0).child("obj_fw_inside").get<entries>()->count, 2);  // the ball and the post, once each
    EXPECT_EQ(ball->self().parent(), cabin(0));

    ball->self().set_position({0, 0.5f, 5});
    run_steps(3);
    EXPECT_FALSE(ball->self().parent());
    EXPECT_TRUE(ball->interpolate);
}

}  // namespace
}  // namespace talvik
