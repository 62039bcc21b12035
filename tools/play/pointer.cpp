// Commands for the mouse, or with --touch a finger. They go through the same queue as a real one.
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "play/script.h"

namespace talvik::play {
namespace {

constexpr int drag_frames = 20;  // longer than anything that counts as a tap

int pointer_id() {
    return input::touch_mode() ? 0 : input::mouse_id;
}

vec2 pointer_position;

void move_to(vec2 position) {
    input::post(input::motion_event{pointer_id(), position, position - std::exchange(pointer_position, position)});
    advance();
}

void set_button(bool down) {
    input::post(input::button_event{pointer_id(), pointer_position, down});
    advance(2);  // two frames always hold a physics step
}

// A pixel at which the pointer reaches the control, as near its middle as may be.
vec2 reach(object control) {
    if (!control.active()) throw data_error(fmt::format("{} is hidden", control.path()));
    if (const auto scroll = control.parent().get_in_parents<ui_scroll>()) scroll->reveal(control);
    const ui_box screen{{0, 0}, input::screen_size()};
    const ui_box box = screen_box(control);
    if (!screen.contains(box.center())) throw data_error(fmt::format("{} is off the screen", control.path()));
    for (const vec2 fraction : {vec2{0.5f}, vec2{0.25f}, vec2{0.75f}, vec2{0.25f, 0.75f}, vec2{0.75f, 0.25f}}) {
        if (control_at(box.at(fraction)).is_within(control)) return box.at(fraction);
    }
    const object found = control_at(box.center());
    if (!found) throw data_error(fmt::format("{} lets the pointer through", control.path()));
    throw data_error(fmt::format("{} is covered by {}", control.path(), found.path()));
}

// A control, or a place as [x, y] in fractions of the screen from its bottom left corner.
vec2 next_place(arguments& line) {
    if (!arguments{line}.word().starts_with('[')) return reach(line.target());
    return from_json<vec2>(line.value()) * vec2{input::screen_size()};
}

void hover(arguments& line) {
    move_to(next_place(line));
}

void press(arguments& line) {
    hover(line);
    set_button(true);
}

void click(arguments& line) {
    press(line);
    set_button(false);
}

void drag(arguments& line) {
    const vec2 from = next_place(line), to = next_place(line);
    move_to(from);
    set_button(true);
    for (int frame = 1; frame <= drag_frames; ++frame) move_to(lerp(from, to, static_cast<float>(frame) / drag_frames));
    set_button(false);
}

const command clicking{"click", click};
const command dragging{"drag", drag};
const command hovering{"hover", hover};
const command pressing{"press", press};
const command letting_go{"release", [](arguments&) { set_button(false); }};

}  // namespace
}  // namespace talvik::play
