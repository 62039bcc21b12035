/*
 * Answers where controls are, in pixels, canvas units or fractions, and reads anchors and insets
 * from data. Positions come from place, and the scale derived from the screen size links pixels
 * with canvas units. The reading direction is one setting shared by the whole interface.
 */
#include "platform/ui/rect.h"

#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "platform/ui/placement.h"

namespace talvik {
namespace {

const vec2 reference_size{1920, 1080};
ui_direction reading_direction = ui_direction::left_to_right;

const name_map<ui_box> stretching_anchors{
    {"fill", {{0, 0}, {1, 1}}},       {"fill_x", {{0, 0.5f}, {1, 0.5f}}}, {"fill_y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill_top", {{0, 1}, {1, 1}}},   {"fill_bottom", {{0, 0}, {1, 0}}},  {"fill_left", {{0, 0}, {0, 1}}},
    {"fill_right", {{1, 0}, {1, 1}}},
};

}  // namespace

vec2 align_fraction(ui_align align) {
    const int place = static_cast<int>(align);
    // Relies on the enum running row by row from the top left: top_right is 2, so column 2 of row
    // 0, and gives (1, 1).
    return vec2{ivec2{place % 3, 2 - place / 3}} * 0.5f;
}

ui_align mirrored(ui_align align) {
    const int place = static_cast<int>(align);
    // Keeps the row and turns column c into 2 - c: left is 3 and becomes 5, which is right.
    return static_cast<ui_align>(place - place % 3 + 2 - place % 3);
}

void set_ui_direction(ui_direction direction) {
    reading_direction = direction;
}

ui_direction current_ui_direction() {
    return reading_direction;
}

json ui_insets::to_json() const {
    return json::list({left, top, right, bottom});
}

void ui_insets::from_json(const json& source, read_context&) {
    if (source.is_list() && source.items().size() == 4) {
        const auto edges = talvik::from_json<vec4>(source);
        *this = {edges[0], edges[1], edges[2], edges[3]};
        return;
    }
    // One number serves all four edges; [10, 20] gives 10 at the left and right, 20 at the top and
    // bottom.
    const vec2 both = source.is_list() ? talvik::from_json<vec2>(source) : vec2{source.as_float()};
    *this = {both.x, both.y, both.x, both.y};
}

float canvas_scale() {
    const vec2 scales = vec2{input::screen_size()} / reference_size;
    // The smaller scale keeps the whole reference size visible: 1024 x 768 gives 0.533 and 0.711,
    // so the canvas is 1920 x 1440.
    return std::min(scales.x, scales.y);
}

vec2 canvas_size() {
    return vec2{input::screen_size()} / canvas_scale();
}

void ui_rect::set_anchor(std::string_view name) {
    if (const auto stretch = stretching_anchors.find(name); stretch != stretching_anchors.end()) {
        anchor_min = stretch->second.low;
        anchor_max = stretch->second.high;
    } else {
        anchor_min = anchor_max = align_fraction(from_json<ui_align>(std::string{name}));
    }
    // Overwrites any pivot set before. "top_right" pins corner to corner, and "fill_top" gives
    // (0.5, 1), so the height grows down from the top edge.
    pivot = (anchor_min + anchor_max) * 0.5f;
}

vec2 ui_rect::extent() const {
    return place(self()).box.size();
}

vec2 ui_rect::canvas_position() const {
    return place(self()).transform.origin;
}

void ui_rect::set_canvas_position(vec2 point) {
    const ui_transform parent = place(self().parent()).transform;
    // A flattened parent has no inverse, and the infinities from undo would spoil the position.
    if (glm::determinant(parent.axes) == 0) return;
    vec2 shift = parent.undo(point) - parent.undo(canvas_position());
    // A mirrored rectangle moves the other way from its position.
    if (place(self()).mirrored) shift.x = -shift.x;
    position += shift;
}

vec2 ui_rect::to_local(vec2 pixels) const {
    return place(self()).transform.undo(screen_to_canvas(pixels));
}

vec2 ui_rect::to_fraction(vec2 pixels) const {
    const ui_box box = place(self()).box;
    // The lower bound of 1 avoids dividing by zero for an empty rectangle.
    return (to_local(pixels) - box.low) / glm::max(box.size(), 1.0f);
}

void ui_rect::on_create() {
    if (!sibling<ui_canvas>()) self().always_keep_local();
}

float ui_group::appeared() const {
    // Without an appear_time the entrance is complete at once, with no division by zero; with 0.5
    // s it is at 0.4 after 0.2 s.
    return appear_time > 0 ? clamp01((game_time() - shown_at_) / appear_time) : 1;
}

void ui_group::on_enable() {
    shown_at_ = game_time();
}

ui_box screen_box(object control) {
    const placement placed = place(control);
    const ui_box box = placed.transform.around(placed.box);
    return {box.low * canvas_scale(), box.high * canvas_scale()};
}

TALVIK_COMPONENT(ui_canvas) {
    FIELDS(order, in_world);
}

TALVIK_COMPONENT(ui_rect) {
    type.property("anchor", [](const ui_rect&) { return std::string{}; }, &ui_rect::set_anchor);
    FIELDS(anchor_min, anchor_max, pivot, position, size, margin, grow, ignore_layout);
}

TALVIK_COMPONENT(ui_layout) {
    FIELDS(kind, gap, padding, align, cell, columns, fit);
}

TALVIK_COMPONENT(ui_mask) {}

TALVIK_COMPONENT(ui_group) {
    FIELDS(opacity, blocks_pointer, appear_time, appear_scale, keeps_direction);
}

}  // namespace talvik
