/*
 * Plays pointer, wheel, key and text events at interfaces spawned from JSON, then checks which
 * object hears them and what state the controls reach. The fixture's helpers post one event and
 * run a frame, so an expectation can follow directly; events posted by hand need their own
 * run_frame. Logs and counters have to be attached before the events they are to record.
 */
#include "platform/ui/ui_test.h"

namespace talvik {
namespace {

using pointer = ui_test;

constexpr std::string_view two_cells = R"(
    {"name": "left", "ui_rect": {"position": [-200, 0], "size": 100}, "children": [{"ui_image": {"style": "clear"}}]},
    {"name": "right", "ui_rect": {"position": [200, 0], "size": 100}, "ui_image": {}})";

TEST_F(pointer, a_drag_ends_on_the_pressed_object_while_others_hear_it_pass) {
    show(two_cells);
    const auto left = find_object("left").add<pointer_log>(), right = find_object("right").add<pointer_log>();
    constexpr int finger = 3;
    button(middle("left"), true, finger);
    EXPECT_FALSE(input::world_pressed());
    move(middle("right"), {400, 0}, finger);
    EXPECT_EQ(right->take(), "enter ");
    button(middle("right"), false, finger);
    // The press ties the finger to the left cell, so that cell gets the up although the finger is
    // now over the right one, and no click because the release fell elsewhere.
    EXPECT_EQ(left->take(), "enter down exit up ");
    EXPECT_EQ(right->take(), "exit ");
    button({5, 5}, true);
    EXPECT_TRUE(input::world_pressed());
}

TEST_F(pointer, finds_the_topmost_graphic_that_is_neither_masked_nor_let_through) {
    show(R"({"name": "under", "ui_image": {}},
            {"ui_rect": {"size": 100}, "ui_mask": {}, "children": [{"name": "over", "ui_rect": {"size": 900}, "ui_image": {}}]},
            {"ui_group": {"blocks_pointer": false}, "children": [{"ui_image": {}}]}, {"ui_text": {"text": "label"}})");
    EXPECT_EQ(control_at({960, 540}).name(), "over");
    // The image named over spans x 510 to 1410, but its mask is 100 wide and ends at 1010, so 1100
    // falls through to what lies below.
    EXPECT_EQ(control_at({1100, 540}).name(), "under");
}

TEST_F(pointer, what_opens_under_a_still_pointer_is_hovered_soon_and_pressed_at_once) {
    show(two_cells);
    const object right = find_object("right");
    const auto heard = right.add<pointer_log>();
    move(middle("right"));
    EXPECT_EQ(heard->take(), "enter ");
    right.set_active(false);
    run_frames(4);
    EXPECT_EQ(heard->take(), "exit ");
    // Shown again, and pressed in the same frame: the press finds it, however recently the pointer was searched.
    right.set_active(true);
    button(middle("right"), true);
    EXPECT_EQ(heard->take(), "enter down ");
}

TEST_F(pointer, a_button_clicks_only_on_a_whole_press_and_release) {
    show(R"({"name": "ok", "template": "panels/parts/button"})");
    watch("ok");
    click(middle("ok"));
    EXPECT_EQ(clicks, 1);

    button(middle("ok"), true);
    button({5, 5}, false);
    button(middle("ok"), true);
    // Losing the focus drops a press that is still held, so it must not count as a click.
    input::post(input::focus_lost_event{});
    run_frame();
    find_object("ok").get<ui_button>()->interactable = false;
    click(middle("ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(pointer, one_finger_steers_while_another_holds_a_button) {
    const object canvas =
        show(R"({"template": "panels/parts/stick"}, {"name": "run", "template": "panels/parts/button"})");
    const auto run = find_object("run").get<ui_button>();
    int releases = 0;
    run->on_release = binding{[&] { ++releases; }};
    button(middle("stick"), true, 0);
    button(middle("run"), true, 1);
    // The pull goes far past the stick's reach on the diagonal. Each axis is limited by itself and
    // reads 1; a limit on the length would give about 0.71 on each.
    move(middle("stick") + vec2{500, 500}, {500, 500}, 0);
    EXPECT_FLOAT_EQ(input::axis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(input::axis("Vertical"), 1);
    EXPECT_TRUE(run->held());

    // Hiding the canvas with both fingers down must centre the stick and still report the button's
    // release exactly once.
    canvas.set_active(false);
    button(middle("run"), false, 1);
    EXPECT_EQ(input::axis("Vertical"), 0);
    EXPECT_EQ(releases, 1);
}

TEST_F(pointer, dragging_a_list_scrolls_it_and_does_not_click) {
    show(
        R"({"ui_rect": {"size": 400}, "children": [{"template": "panels/parts/list", "overrides": {"content": {"children": [
              {"name": "row", "template": "panels/parts/button", "ui_rect": {"size": [300, 976]}}]}}}]})");
    watch("row");
    const auto list = find_object("list").get<ui_scroll>();
    button({960, 500}, true);
    move({960, 600}, {0, 100});
    EXPECT_FLOAT_EQ(list->offset(), 100);
    // Both ends of the drag lie on the list, which spans y 340 to 740, so only the scrolling keeps
    // this release from being a click.
    button({960, 600}, false);
    EXPECT_EQ(clicks, 0);
    input::post(input::wheel_event{-50});
    run_frame();
    EXPECT_FLOAT_EQ(list->offset(), 600);
}

TEST_F(pointer, a_field_edits_characters_and_keeps_the_keys_from_the_game) {
    show(R"({"template": "panels/parts/input", "ui_input_field": {"max_length": 4}})");
    const auto field = find_object("input").get<ui_input_field>();
    click(middle("input"));
    // The limit of 4 counts characters, not bytes, and cuts the text to aあいう; left puts the caret
    // before う, backspace removes い, and e goes in there.
    for (const input::event& event : std::initializer_list<input::event>{
             input::text_event{"aあいうえ"}, input::key_event{"left"}, input::key_event{"backspace"},
             input::key_event{"e"}, input::text_event{"e"}}) {
        input::post(event);
    }
    run_frame();
    EXPECT_EQ(field->text(), "aあeう");
    EXPECT_FALSE(input::key_pressed("e"));
    EXPECT_FALSE(find_object("placeholder"));
    click({5, 5});
    EXPECT_FALSE(input::text_entry());

    field->focus();
    field->self().destroy();
    run_frame();
    EXPECT_FALSE(input::text_entry());
}

}  // namespace
}  // namespace talvik
