/*
 * Lays out small interfaces described in JSON and compares where their boxes land on the screen,
 * in pixels with y pointing up. Each test shows its objects, changes the screen or an object if it
 * needs to, and then looks boxes up by name. The expected numbers follow from a 1920 by 1080
 * canvas that is scaled to the screen.
 */
#include "platform/render/overlay.h"
#include "platform/ui/ui_test.h"

namespace talvik {
namespace {

using layout = ui_test;

// Gives left, bottom, right and top, rounded so that small floating-point errors do not fail a
// comparison.
std::vector<int> edges(std::string_view name) {
    const ui_box box = screen_box(find_anywhere(name));
    return {round_to_int(box.low.x), round_to_int(box.low.y), round_to_int(box.high.x), round_to_int(box.high.y)};
}

TEST_F(layout, anchors_follow_the_screens_shape) {
    show(R"({"name": "corner", "ui_rect": {"anchor": "top_right", "position": [-20, -40], "size": [200, 100]}},
            {"name": "strip", "ui_rect": {"anchor": "fill_bottom", "margin": [100, 0], "size": [0, 60]}})");
    const struct {
        ivec2 screen;
        std::vector<int> corner, strip;
    } cases[] = {
        {{1920, 1080}, {1700, 940, 1900, 1040}, {100, 0, 1820, 60}},
        {{960, 720}, {850, 650, 950, 700}, {50, 0, 910, 30}},
        {{2000, 540}, {1890, 470, 1990, 520}, {50, 0, 1950, 30}},
    };
    for (const auto& each : cases) {
        input::set_screen_size(each.screen);
        EXPECT_EQ(edges("corner"), each.corner);
        EXPECT_EQ(edges("strip"), each.strip);
    }
}

TEST_F(layout, a_row_shares_spare_room_and_closes_up_over_hidden_children) {
    show(R"({"ui_rect": {"anchor": "bottom_left", "size": [500, 100]},
             "ui_layout": {"kind": "row", "gap": 10, "padding": 20}, "children": [
               {"name": "fixed", "ui_rect": {"size": [100, 40]}}, {"name": "rest", "ui_rect": {"grow": 1}}]})");
    EXPECT_EQ(edges("fixed"), (std::vector{20, 30, 120, 70}));
    // Padding leaves 20 to 480; the fixed child ends at 120, and after the gap the growing one
    // takes 130 to 480.
    EXPECT_EQ(edges("rest"), (std::vector{130, 20, 480, 80}));
    find_object("fixed").set_active(false);
    EXPECT_EQ(edges("rest"), (std::vector{20, 20, 480, 80}));
}

TEST_F(layout, a_fitted_grid_wraps_and_grows_downward) {
    show(R"({"name": "grid", "ui_rect": {"anchor": "top_left", "size": [250, 0]},
             "ui_layout": {"kind": "grid", "cell": 100, "gap": 10, "align": "top_left", "fit": true},
             "children": [{}, {}, {"name": "third"}]})");
    // Two cells and a gap need 210 of the 250, three would need 320. The two rows are 210 high and
    // hang from 1080, so the bottom is 870.
    EXPECT_EQ(edges("grid"), (std::vector{0, 870, 250, 1080}));
    EXPECT_EQ(edges("third"), (std::vector{0, 870, 100, 970}));
}

TEST_F(layout, a_rectangle_can_be_put_under_the_pointer_inside_a_turned_parent) {
    show(R"({"ui_rect": {"size": [400, 400]}, "rotation": [0, 0, 90], "scale": 2,
             "children": [{"name": "cell", "ui_rect": {"size": [20, 10]}}]})");
    find_object("cell").get<ui_rect>()->set_canvas_position({300, 200});
    // A quarter turn and a scale of 2 make the 20 by 10 cell 20 wide and 40 high, centred on the
    // given point.
    EXPECT_EQ(edges("cell"), (std::vector{290, 180, 310, 220}));
}

TEST_F(layout, awkward_sizes_draw_only_finite_triangles) {
    show(R"({"ui_image": {"style": "dark", "fill": 0.001}, "ui_text": {"text": "tiny", "outline": 3}},
            {"scale": 0, "ui_image": {"style": "secondary"}, "ui_text": {"text": "flat"}},
            {"ui_rect": {"size": [-5, 3]}, "ui_image": {"style": "chip"}, "ui_text": {"text": "inside out"}})");
    for (const ivec2 screen : {ivec2{0, 0}, ivec2{3840, 2160}}) {
        input::set_screen_size(screen);
        const auto batches = screen_batches(input::screen_size());
        // Without this, a screen that drew nothing would pass the loop below unchecked.
        ASSERT_FALSE(batches.empty());
        for (const overlay_batch& batch : batches) {
            EXPECT_TRUE(
                std::ranges::all_of(batch.vertices, [](const auto& vertex) { return is_finite(vertex.position); }));
        }
    }
}

}  // namespace
}  // namespace talvik
