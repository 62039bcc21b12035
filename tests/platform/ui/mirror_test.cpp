/*
 * Checks that an interface read from right to left is the mirror image of the same one read from
 * left to right, both in its boxes and in what is drawn. The direction is one global setting that
 * can change while objects are shown, so some tests compare both readings of the same objects.
 * Expected positions are worked out from a screen 1920 wide, with its middle at 960. Groups that
 * keep their direction and pictures not marked to mirror are the exceptions.
 */
#include "platform/render/overlay.h"
#include "platform/ui/ui_test.h"

namespace talvik {
namespace {

// Each test reads right to left, and leaves the screen as it found it.
class mirror : public ui_test {
protected:
    mirror() { set_ui_direction(ui_direction::right_to_left); }
    ~mirror() override { set_ui_direction(ui_direction::left_to_right); }

    static ui_box box_of(std::string_view name) { return screen_box(find_anywhere(name)); }

    // Left and right of what is drawn, in pixels.
    static std::pair<float, float> drawn_span() {
        // With nothing drawn the span stays infinite and inside out, which the EXPECT_NEAR checks
        // below reject.
        float left = INFINITY, right = -INFINITY;
        for (const overlay_batch& batch : screen_batches(input::screen_size())) {
            for (const auto& vertex : batch.vertices) {
                left = std::min(left, vertex.position.x);
                right = std::max(right, vertex.position.x);
            }
        }
        return {left, right};
    }
};

// The same panel read both ways: each box is the other's reflection across the screen.
TEST_F(mirror, every_way_of_placing_reflects_across_the_screen) {
    // Margins and paddings differ from side to side, and one child has an offset of its own, so a
    // layout that moved boxes without swapping sides would not match.
    show(R"({"name": "corner", "ui_rect": {"anchor": "top_left", "position": [20, -40], "size": [200, 100]}},
            {"name": "strip", "ui_rect": {"anchor": "fill_bottom", "margin": [100, 0, 300, 0], "size": [0, 60]}},
            {"name": "row", "ui_rect": {"anchor": "left", "pivot": [0, 0.5], "size": [500, 100]},
             "ui_layout": {"kind": "row", "gap": 10, "padding": [40, 20, 10, 20]}, "children": [
               {"name": "first", "ui_rect": {"size": [100, 40], "position": [5, 0]}}, {"name": "rest", "ui_rect": {"grow": 1}}]},
            {"ui_rect": {"anchor": "bottom_right", "size": [500, 100]}, "ui_layout": {"kind": "row", "align": "right", "gap": 10},
             "children": [{"name": "sit", "ui_rect": {"size": [100, 100]}}, {"name": "phone", "ui_rect": {"size": [100, 100]}}]},
            {"ui_rect": {"anchor": "top_right", "size": [250, 300]},
             "ui_layout": {"kind": "grid", "cell": 100, "gap": 10, "align": "top_left"},
             "children": [{"name": "cell1"}, {"name": "cell2"}, {"name": "cell3"}]},
            {"ui_rect": {"anchor": "bottom_right", "size": [400, 300]},
             "ui_layout": {"kind": "column", "gap": 10, "align": "top_left"},
             "children": [{"name": "line", "ui_rect": {"size": [120, 50]}}]})");
    const std::string_view names[] = {"corner", "strip", "first", "rest",  "sit",
                                      "phone",  "cell1", "cell2", "cell3", "line"};
    std::vector<ui_box> read_from_left;
    // The objects are not shown again: the same ones are measured under each direction, so only
    // the direction can account for a difference.
    set_ui_direction(ui_direction::left_to_right);
    for (const std::string_view name : names) read_from_left.push_back(box_of(name));
    set_ui_direction(ui_direction::right_to_left);
    for (size_t i = 0; i < std::size(names); ++i) {
        const ui_box& left = read_from_left[i];
        const ui_box right = box_of(names[i]);
        // Left and right edges trade places: the corner spans 20 to 220 read from the left, so
        // 1700 to 1900 read from the right. Heights must not change.
        EXPECT_EQ(right.low.x, 1920 - left.high.x) << names[i];
        EXPECT_EQ(right.high.x, 1920 - left.low.x) << names[i];
        EXPECT_EQ(right.low.y, left.low.y) << names[i];
        EXPECT_EQ(right.high.y, left.high.y) << names[i];
    }
    EXPECT_LT(box_of("cell2").low.x, box_of("cell1").low.x);  // a grid's cells fill from the right
}

TEST_F(mirror, a_group_that_keeps_its_direction_is_laid_out_from_the_left) {
    show(R"({"name": "map", "ui_group": {"keeps_direction": true}, "children": [
              {"name": "west", "ui_rect": {"anchor": "left", "size": [100, 100]}}]},
            {"name": "east", "ui_rect": {"anchor": "left", "size": [100, 100]}})");
    // Both boxes are anchored to the left with the same size. Only the one inside the group stays
    // there; the other goes to the right edge.
    EXPECT_EQ(box_of("west").low.x, 0);
    EXPECT_EQ(box_of("east").high.x, 1920);
    EXPECT_FALSE(laid_out_mirrored(find_anywhere("west")));
    EXPECT_TRUE(laid_out_mirrored(find_anywhere("east")));
}

TEST_F(mirror, text_aligned_to_the_left_starts_at_the_right_edge) {
    show(R"({"ui_rect": {"size": [1000, 200]},
             "ui_text": {"text": "Hello", "align": "left", "padding": [30, 0, 60, 0], "wrap": false}})");
    const auto [left, right] = drawn_span();
    // The box spans 460 to 1460, and so short a word starting at the right must not reach the
    // middle. Text that was merely centred would fail here.
    EXPECT_GT(left, 960);
    // The tolerance of 4 allows for glyphs that do not quite touch the edge of their line.
    EXPECT_NEAR(right, 960 + 500 - 30, 4);  // the padding changes sides too
    set_ui_direction(ui_direction::left_to_right);
    EXPECT_NEAR(drawn_span().first, 960 - 500 + 30, 4);
}

TEST_F(mirror, a_bar_fills_from_the_right) {
    show(R"({"ui_rect": {"size": [400, 40]}, "ui_image": {"fill": 0.25}})");
    const auto [left, right] = drawn_span();
    // The bar spans 760 to 1160, and a quarter of its 400 is 100, so the filled part begins at
    // 1060.
    EXPECT_NEAR(left, 960 + 200 - 100, 1);
    EXPECT_NEAR(right, 960 + 200, 1);
}

TEST_F(mirror, a_scroll_bar_keeps_to_the_left_edge) {
    // The content is 1000 high in a view of 200, so there is something to scroll. No child has a
    // picture or text, which leaves the bar, 8 wide, as all that is drawn.
    show(R"({"ui_rect": {"size": [400, 200]}, "ui_scroll": {},
             "children": [{"ui_rect": {"anchor": "top", "pivot": [0.5, 1], "size": [400, 1000]}}]})");
    const auto [left, right] = drawn_span();
    EXPECT_NEAR(left, 960 - 200, 1);
    EXPECT_NEAR(right, 960 - 200 + 8, 1);
}

// A glow that fades towards the middle of the screen, or an arrow, turns with the layout; other pictures do not.
TEST_F(mirror, only_a_picture_marked_to_mirror_is_reversed) {
    const auto u_at_left_edge = [] {
        // Kept in a local because the pointer below refers to a vertex inside it, which must last
        // until its u is read.
        const std::vector<overlay_batch> batches = screen_batches(input::screen_size());
        const overlay_vertex* leftmost = nullptr;
        for (const overlay_batch& batch : batches) {
            for (const overlay_vertex& vertex : batch.vertices) {
                if (!leftmost || vertex.position.x < leftmost->position.x) leftmost = &vertex;
            }
        }
        // NAN equals nothing, itself included, so an empty screen fails either comparison.
        return leftmost ? leftmost->uv.x : NAN;
    };
    const object glow = show(R"({"ui_rect": {"size": [400, 40]}, "ui_image": {"mirrors": true}})");
    // A u of 1 at the left edge means the picture's right side is drawn there, so it is flipped;
    // unflipped, it is 0.
    EXPECT_EQ(u_at_left_edge(), 1);
    glow.child(0).get<ui_image>()->mirrors = false;
    EXPECT_EQ(u_at_left_edge(), 0);
}

TEST_F(mirror, a_dragged_rectangle_lands_under_the_pointer) {
    show(R"({"ui_rect": {"size": [400, 400]}, "children": [{"name": "cell", "ui_rect": {"size": [20, 10]}}]})");
    find_object("cell").get<ui_rect>()->set_canvas_position({800, 500});
    // The given position is a place on the screen and is not to be mirrored itself: a reflection
    // would put the cell at 1120 instead of 800.
    EXPECT_EQ(box_of("cell").center(), (vec2{800, 500}));
}

}  // namespace
}  // namespace talvik
