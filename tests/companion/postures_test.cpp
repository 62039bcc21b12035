/*
 * Checks how the companion takes and leaves seats, rides and ladders, and above all what happens
 * when something interrupts her. Most tests start a movement that goes on over many frames, change
 * the world or her state halfway, and then run on long enough for a leftover step to show itself.
 * Her posture is read from the static `cs_chara::sit_state`, and her place from the scene.
 */
#include "companion/companion_test.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"

namespace talvik {
namespace {

using postures_test = companion_test;

TEST_F(postures_test, a_seat_that_she_cannot_use_is_refused_before_anything_comes_off) {
    // Gives her something that would come off; that it is still active after each refusal shows
    // that the seat was judged first.
    her.equip[outfit::tail] = "81002";
    clothes->f_clothes_update();
    for (const char* name : {"trigger_rhorse", "trigger_train", "trigger_bed", "trigger_throne"}) {
        const object seat = make_seat(name);
        body->f_bench_down();
        EXPECT_EQ(cs_chara::sit_state, posture::free) << name;
        EXPECT_TRUE(clothes->obj_tail.active()) << name;
        // All the seats are made in the same spot, so each is switched off before the next is
        // tried.
        seat.set_active(false);
    }
}

TEST_F(postures_test, she_is_freed_when_her_ride_is_taken_away_under_her) {
    cs_chara::behavior = companion_behavior::none;
    const object seat = make_seat("trigger_horse", object::create("horse"));
    body->f_bench_down();
    ASSERT_TRUE(reaches(posture::riding));
    // With neither its tag nor its name, the seat can no longer be recognised by them when she
    // gets up. She must still be let go by her parent and get a body that moves by physics again.
    seat.set_tag("");
    seat.set_name("scrap");

    body->f_bench_up();
    ASSERT_TRUE(reaches(posture::free));
    EXPECT_FALSE(her_body.parent());
    EXPECT_FALSE(body->rb_comp->kinematic());
}

TEST_F(postures_test, she_gets_up_again_from_a_chair_that_was_taken_on_her_way) {
    cs_chara::behavior = companion_behavior::wait;
    const object chair = make_seat("trigger_chair");
    body->f_bench_down();
    // Put there only after she has set out, so the chair was free when she chose it.
    make(R"({"layer": 12, "sphere_collider": {"is_trigger": true}})").set_position(chair.position() + world_up * 0.5f);
    EXPECT_TRUE(reaches(posture::leaving_seat));
    EXPECT_EQ(cs_chara::behavior, companion_behavior::follow);
}

TEST_F(postures_test, a_warp_cancels_the_second_leg_to_a_desk) {
    make_seat("trigger_desk");
    body->f_bench_down();
    // Short enough to catch her on the first leg. The two seconds after the warp would give a
    // second leg time to carry her off.
    run_seconds(0.2f);
    body->f_spot_warp(make(R"({"position": [2, 0, 5]})"));
    run_seconds(2);
    EXPECT_EQ(cs_chara::sit_state, posture::free);
    EXPECT_THAT(her_body.position(), is_near({2, 0, 5}, 0.05f));
}

TEST_F(postures_test, a_door_holds_her_up_without_undoing_what_happens_meanwhile) {
    constexpr std::string_view door = R"({"position": [5, 0, 3.8], "cs_door": {}, "children": [
        {"tag": "tag_action", "cs_action": {"action": "door"}, "box_collider": {"is_trigger": true}}]})";
    make(door);
    run_steps(2);
    EXPECT_EQ(cs_chara::behavior, companion_behavior::wait);
    run_seconds(1.1f);
    EXPECT_EQ(cs_chara::behavior, companion_behavior::follow);

    make(door);
    run_steps(2);
    // Changed while the door still holds her up: the end of the wait may bring back `follow` only
    // if nothing else has been chosen since.
    cs_chara::behavior = companion_behavior::date;
    run_seconds(1.1f);
    EXPECT_EQ(cs_chara::behavior, companion_behavior::date);
}

TEST_F(postures_test, the_climb_stops_when_her_posture_changes_and_times_out) {
    cs_chara::behavior = companion_behavior::none;
    const object ladder =
        make(R"({"position": [8, 0, 3], "children": [{"name": "trigger_spot", "position": [-3, 0, 0]}]})");
    // Puts her straight into the state before a climb, without any water. The ladder's spot is at
    // 8 - 3 = 5 on x, just where she is stood, so she has no way to go first.
    const auto climb = [&] {
        stand_her_at({5, 0, 3});
        cs_chara::sit_state = posture::swimming;
        body->target_bench = ladder;
        body->f_swim_up_pre();
        return reaches(posture::climbing_out);
    };
    ASSERT_TRUE(climb());
    body->f_spot_warp(make(R"({"position": [2, 0, 5]})"));
    run_seconds(4);
    EXPECT_THAT(her_body.position(), is_near({2, 0, 5}, 0.05f));

    ASSERT_TRUE(climb());
    // With the animation frozen the climb cannot finish through its clip, so the time limit has to
    // end it, and she still arrives at the ladder's own position.
    body->animator_comp->speed = 0;
    EXPECT_TRUE(reaches(posture::free, 6));
    EXPECT_THAT(her_body.position(), is_near({8, 0, 3}, 0.05f));
}

TEST_F(postures_test, she_rides_the_players_cabin_and_leaves_by_the_nearer_exit) {
    const object wheel = make(R"({"position": [20, 0, 0], "children": [
        {"name": "obj_entrance", "children": [{"name": "return_spot1", "position": [-6, 0, 0]},
                                              {"name": "return_spot2", "position": [6, 0, 0]}]},
        {"name": "cabin", "position": [0, 4, 0], "rigid_body": {"kinematic": true},
         "box_collider": {"center": [0, -0.1, 0], "size": [3, 0.2, 3]}, "children": [
            {"name": "trigger_fw", "tag": "tag_bench", "layer": 9, "box_collider": {"size": [2, 2, 3], "is_trigger": true},
             "children": [{"name": "trigger_cspot", "position": [0, 0, 1], "rotation": [0, 180, 0]}]}]}]})");
    // The spot starts at (20, 4, 1) in the world, and the two exits are at x = 14 and x = 26.
    const object cabin = wheel.child("cabin"), spot = cabin.find_deep("trigger_cspot");
    cs_main::obj_player.set_parent(cabin, keep::local);
    cs_main::obj_player.set_local_position({0, 0, -0.5f});
    body->f_fw_warp();
    for (int frame = 0; frame < 240; ++frame) {
        // Over 240 frames this adds up to 1.2 m across and 1.2 m up, so she matches the spot only
        // if she is carried along.
        cabin.move({0.005f, 0.005f, 0});
        run_frame();
    }
    EXPECT_EQ(cs_chara::sit_state, posture::seated);
    EXPECT_THAT(her_body.position(), is_near(spot.position(), 0.05f));

    cs_main::obj_player.set_parent({});
    // Two metres from the exit at x = 26 and fourteen from the other.
    cs_main::obj_player.set_position({28, 0, 0});
    ASSERT_TRUE(reaches(posture::free));
    EXPECT_FALSE(her_body.parent());
    EXPECT_THAT(her_body.position(), is_near({26, 0, 0}, 0.05f));
}

TEST_F(postures_test, she_keeps_her_destination_while_the_player_is_off_the_mesh) {
    cs_main::obj_player.set_position({30, 0, 3});
    ASSERT_TRUE(run_until([&] { return her_body.get<nav_agent>()->destination().has_value(); }, 2));
    // Keeps the player from falling back to the floor, and so onto the mesh, once lifted to 20 m.
    cs_main::body()->f_enable_kinematic();
    cs_main::obj_player.set_position({-30, 20, 3});
    run_seconds(6);
    // She has gone on from x = 5 towards the old goal at 30, not turned back after the player.
    EXPECT_GT(her_body.position().x, 26);
}

}  // namespace
}  // namespace talvik
