// Where things are on a canvas. Units are those of a 1920 x 1080 screen, with y up. docs/interface.md has the whole
// picture.
#pragma once

#include <array>
#include <optional>

#include "platform/core/codec.h"
#include "platform/scene/component.h"

namespace talvik {

enum class ui_align { top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right };
TALVIK_ENUM(ui_align, top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right);

// (0, 0) for the bottom left, (1, 1) for the top right.
vec2 align_fraction(ui_align align);
// The same place seen in a mirror: left for right.
ui_align mirrored(ui_align align);

// Which way the screen's interface reads. From right to left its layouts are mirrored: what is pinned to the left is
// pinned to the right, margins and paddings change sides, rows start at the right, and texts and bars start at the
// right edge. Pictures and glyphs are not turned, and canvases in the world keep left to right.
enum class ui_direction { left_to_right, right_to_left };
void set_ui_direction(ui_direction direction);
ui_direction current_ui_direction();

// An upright rectangle.
struct ui_box {
    vec2 low{0};
    vec2 high{0};

    vec2 size() const { return high - low; }
    vec2 center() const { return (low + high) * 0.5f; }
    vec2 at(vec2 fraction) const { return low + size() * fraction; }
    bool empty() const { return high.x <= low.x || high.y <= low.y; }
    bool contains(vec2 point) const { return glm::clamp(point, low, high) == point; }
    ui_box grown(float amount) const { return {low - amount, high + amount}; }
    ui_box moved(vec2 offset) const { return {low + offset, high + offset}; }
    ui_box cut_to(const ui_box& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    bool operator==(const ui_box&) const = default;
};

// Space along a rectangle's edges. Data gives one number, [horizontal, vertical] or [left, top, right, bottom].
struct ui_insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    vec2 total() const { return {left + right, top + bottom}; }
    ui_box inside(const ui_box& box) const { return {box.low + vec2{left, bottom}, box.high - vec2{right, top}}; }
    // Left and right swapped, when `mirror` is true.
    ui_insets mirrored(bool mirror = true) const { return mirror ? ui_insets{right, top, left, bottom} : *this; }
    json to_json() const;
    void from_json(const json& source, read_context&);
};

// The root of a tree of controls. On the screen it is 1920 x 1080, with more height when the screen is narrower than
// 16:9 and more width when it is wider. In the world it is as large as its own `ui_rect`, the object's scale is the
// metres to a unit, and it reads from its -Z side and takes no pointer.
class ui_canvas : public component {
public:
    int order = 0;  // a higher one is drawn over a lower one
    bool in_world = false;
};

// The screen's size in canvas units, and the pixels to a unit.
vec2 canvas_size();
float canvas_scale();
// From pixels to canvas units; both count from the bottom left corner.
inline vec2 screen_to_canvas(vec2 pixels) {
    return pixels / canvas_scale();
}

// An object's rectangle within its parent's. An object without one fills its parent. The object's own scale and its
// turn about Z apply round the pivot; its position is not used. Later siblings are drawn on top.
class ui_rect : public component {
public:
    // A `ui_align` name pins the rectangle by that point to the same point of its parent. "fill", "fill_x", "fill_y",
    // "fill_top", "fill_bottom", "fill_left" and "fill_right" stretch it. Throws `data_error`.
    void set_anchor(std::string_view name);

    // Its true size, after stretching and layout.
    vec2 extent() const;
    // The pivot, in canvas units from the screen's bottom left corner.
    vec2 canvas_position() const;
    void set_canvas_position(vec2 point);
    // A screen pixel in this rectangle's units, from its pivot.
    vec2 to_local(vec2 pixels) const;
    // The same, with (0, 0) at its bottom left corner and (1, 1) at its top right.
    vec2 to_fraction(vec2 pixels) const;

    vec2 anchor_min{0.5f};  // fractions of the parent; where the two differ, the rectangle stretches
    vec2 anchor_max{0.5f};
    vec2 pivot{0.5f};  // a fraction of itself
    vec2 position{0};  // of the pivot from the anchor; in a layout, from the place that it was given
    vec2 size{0};      // added to the span between the anchors
    ui_insets margin;  // taken off the parent's rectangle first
    float grow = 0;    // in a row or column, its share of the spare room
    bool ignore_layout = false;

private:
    void on_create() override;
};

// Lines up its active children by their sizes. A child whose size is 0 across the line takes the whole breadth; a
// text whose size is 0 along it takes what it needs.
class ui_layout : public component {
public:
    enum class flow { row, column, grid };

    flow kind = flow::column;
    vec2 gap{0};
    ui_insets padding;
    ui_align align = ui_align::center;
    vec2 cell{100};    // of a grid
    int columns = 0;   // of a grid; 0 for as many as fit
    bool fit = false;  // makes its own rectangle as long as its content (a grid: as tall)
};
TALVIK_ENUM(ui_layout::flow, row, column, grid);

// Cuts its descendants off at its rectangle, for drawing and for the pointer. Not in the world.
class ui_mask : public component {};

// Settings for an object and all below it.
class ui_group : public component {
public:
    // 0..1 of the way through its entrance.
    float appeared() const;

    float opacity = 1;
    bool blocks_pointer = true;    // when false, the pointer passes through all of it
    float appear_time = 0;         // s; whenever it is activated, it fades in...
    float appear_scale = 1;        // ...and grows from this size
    bool keeps_direction = false;  // a map or a game board: its left stays left in a language read from the right

private:
    void on_enable() override;

    float shown_at_ = 0;
};

// The pixels that an interface object covers.
ui_box screen_box(object control);
// Whether it is laid out in a mirror: the screen reads from the right, and it lies on a screen canvas with no group
// on the way there that keeps its direction.
bool laid_out_mirrored(object control);

}  // namespace talvik
