#include "platform/input/input.h"

#include "support/scene_test.h"

namespace talvik::input {
namespace {

using input_queue = scene_test;

TEST_F(input_queue, taps_faster_than_a_frame_are_all_seen) {
    for (const bool down : {true, false, true, false}) post(key_event{"e", down});
    int presses = 0;
    for (int frame = 0; frame < 6; ++frame) {
        run_frame();
        presses += key_pressed("e");
    }
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(key_held("e"));
}

TEST_F(input_queue, key_axes_reach_exactly_one_on_diagonals) {
    post(key_event{"w"});
    post(key_event{"left"});
    run_seconds(0.5f);
    EXPECT_EQ(axis("Vertical"), 1);
    EXPECT_EQ(axis("Horizontal"), -1);
}

TEST_F(input_queue, losing_focus_releases_everything_without_a_click) {
    post(key_event{"w"});
    post(button_event{});
    post(button_event{.button = 1});
    run_frame();
    post(focus_lost_event{});
    run_frame();
    EXPECT_FALSE(key_held("w") || button_held(0) || button_held(1));
    EXPECT_TRUE(primary().cancelled);
}

TEST_F(input_queue, typing_fires_no_game_keys) {
    set_text_entry(true);
    post(key_event{"e"});
    post(text_event{"e"});
    run_frame();
    EXPECT_FALSE(key_pressed("e"));
    EXPECT_EQ(typed().back().text, "e");
}

TEST_F(input_queue, typing_and_a_press_in_one_frame_keep_their_order) {
    set_text_entry(true);
    post(text_event{"m"});
    post(button_event{});
    post(text_event{"i"});
    run_frame();
    ASSERT_EQ(typed().size(), 1u);
    EXPECT_EQ(typed().front().text, "m");
    EXPECT_FALSE(button_pressed(0));
    run_frame();
    EXPECT_TRUE(button_pressed(0));
    EXPECT_TRUE(typed().empty());
    run_frame();
    ASSERT_EQ(typed().size(), 1u);
    EXPECT_EQ(typed().front().text, "i");
    set_text_entry(false);
}

// A pointer that jumps to where it is pressed, as a finger's does and as a quick hand's can in one frame, would
// otherwise turn the camera by the whole jump.
TEST_F(input_queue, a_drag_starts_where_the_press_lands) {
    post(motion_event{.position = {300, 200}, .delta = {200, -150}});
    post(button_event{.position = {300, 200}});
    run_frame();
    EXPECT_TRUE(button_pressed(0));
    EXPECT_EQ(primary().delta, vec2{});
    EXPECT_EQ(axis("Mouse X"), 0);
    post(motion_event{.position = {310, 200}, .delta = {10, 0}});
    run_frame();
    EXPECT_EQ(primary().delta, (vec2{10, 0}));
    // Its last move before the release still belongs to it.
    post(motion_event{.position = {330, 200}, .delta = {20, 0}});
    post(button_event{.position = {330, 200}, .down = false});
    run_frame();
    EXPECT_TRUE(button_released(0));
    EXPECT_EQ(primary().delta, (vec2{20, 0}));
}

// Aiming with a locked mouse, the turn in the frame of the shot is still a turn.
TEST_F(input_queue, a_locked_mouse_keeps_its_movement_in_the_frame_of_a_press) {
    set_mouse_locked(true);
    post(motion_event{.delta = {12, 0}});
    post(button_event{});
    run_frame();
    EXPECT_TRUE(button_pressed(0));
    EXPECT_EQ(primary().delta, (vec2{12, 0}));
    set_mouse_locked(false);
}

// A press on the world that comes up where it went down is a click; one that wandered off was a drag to look round.
TEST_F(input_queue, a_click_on_the_world_comes_up_near_where_it_went_down) {
    set_screen_size({1280, 720});
    struct release_case {
        vec2 at;
        bool clicked;
    };
    for (const release_case& each : {release_case{{400, 300}, true}, release_case{{410, 305}, true},
                                     release_case{{500, 300}, false}, release_case{{400, 340}, false}}) {
        post(button_event{.position = {400, 300}});
        run_frame();
        EXPECT_FALSE(world_clicked());
        post(motion_event{.position = each.at, .delta = each.at - vec2{400, 300}});
        post(button_event{.position = each.at, .down = false});
        run_frame();
        EXPECT_EQ(world_clicked(), each.clicked) << each.at.x << ", " << each.at.y;
    }
    post(button_event{.pointer_id = 4, .position = {100, 100}});
    run_frame();
    claim_for_interface(4);
    post(button_event{.pointer_id = 4, .position = {100, 100}, .down = false});
    run_frame();
    EXPECT_FALSE(world_clicked());
}

TEST_F(input_queue, a_touch_is_the_first_button_until_the_interface_claims_it) {
    post(button_event{.pointer_id = 4, .position = {10, 20}});
    run_frame();
    EXPECT_TRUE(button_pressed(0) && world_pressed());
    EXPECT_EQ(primary().position, (vec2{10, 20}));
    claim_for_interface(4);
    EXPECT_FALSE(world_pressed());
    post(button_event{.pointer_id = 4, .down = false});
    run_frame();
    EXPECT_TRUE(button_released(0));
    run_frame();
    EXPECT_TRUE(touches().empty());
}

}  // namespace
}  // namespace talvik::input
