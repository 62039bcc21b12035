/*
 * Scrolls by moving the first child's anchored position, with offset_ as the distance from the
 * top. Drags, reveal and coasting all go through scroll_to, which clamps to the current range.
 * When drags end, on_frame keeps moving by the speed they left.
 */
#include "platform/ui/scroll.h"

#include "platform/scene/declare.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui.h"

namespace talvik {
namespace {

constexpr float coasting = 0.92f;  // of the speed is left after a frame
constexpr float bar_width = 8;
constexpr float shortest_bar = 60;

}  // namespace

float ui_scroll::range() const {
    const object content = self().child(0);
    return content ? std::max(place(content).box.size().y - place(self()).box.size().y, 0.0f) : 0;
}

void ui_scroll::scroll_to(float offset) {
    offset_ = std::clamp(offset, 0.0f, range());
    const object content = self().child(0);
    set_anchored_position(content, {anchored_position(content).x, offset_});
}

void ui_scroll::reveal(object control) {
    const ui_box window = screen_box(self()), wanted = screen_box(control);
    const float below = std::max(window.low.y - wanted.low.y, 0.0f);
    const float above = std::max(wanted.high.y - window.high.y, 0.0f);
    // Turns pixels into units. A control 20 units below the window's lower edge raises the offset
    // by 20.
    scroll_to(offset_ + (below - above) / canvas_scale());
}

void ui_scroll::drag(float distance) {
    scroll_to(offset_ + distance);
    speed_ = lerp(speed_, distance, 0.5f);
    dragged_ = true;
}

void ui_scroll::on_frame() {
    if (std::exchange(dragged_, false)) return;
    // From 10 units a frame it coasts about 114 more before it stops, unless an end clamps it.
    speed_ = std::abs(speed_) > 0.1f ? speed_ * coasting : 0;
    scroll_to(offset_ + speed_);
}

void ui_scroll::paint(ui_painter& painter, const ui_box& box) const {
    const float hidden = range(), height = box.size().y;
    if (hidden <= 0) return;
    // A height of 400 with 600 hidden gives a bar of 160; at offset 300 its top is 120 below the
    // window's.
    const float bar = std::max(height * height / (height + hidden), shortest_bar);
    const float top = box.high.y - (height - bar) * offset_ / hidden;
    // In a mirror the bar moves to the left edge, with the rest of the panel.
    const float edge = painter.current.mirrored ? box.low.x + bar_width : box.high.x;
    painter.shape({{edge - bar_width, top - bar}, {edge, top}}, bar_width, {.tint = tint});
}

TALVIK_COMPONENT(ui_scroll) {
    FIELDS(tint, blocks_pointer);
    // Written through scroll_to, so a value beyond range() is clamped.
    type.property("offset", &ui_scroll::offset, &ui_scroll::scroll_to);
}

}  // namespace talvik
