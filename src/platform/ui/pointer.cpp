/*
 * Turns the pointers' state in a frame into enter, exit, down, drag, up and click calls on
 * listeners, and into scrolling. The pointer phase runs follow for each pointer: it finds the
 * control underneath, then hovers, presses, drags and releases in that order, so a listener is
 * entered before it is pressed. What must outlast the frame sits in tracks, by pointer id. A
 * finger's entry goes when it lifts, while the mouse's stays until the reset phase.
 */
#include "platform/ui/pointer.h"

#include "platform/input/input.h"
#include "platform/scene/loop.h"
#include "platform/ui/button.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll.h"

namespace talvik {
namespace {

constexpr float scroll_threshold = 16;  // canvas units that a press must move before it scrolls
constexpr float units_per_notch = 110;
// Frames between searches of the interface for a pointer that holds still. What opens or moves under it is hovered a
// few frames late at most, which nobody sees, and the whole tree is not searched in every frame for nothing; a press
// or a release always searches afresh.
constexpr int64_t searched_every = 4;

// What one pointer is doing.
struct pointer_track {
    std::vector<object> hovered;  // innermost first
    object pressed;
    ref<ui_scroll> scroll;  // that this press may move
    vec2 pressed_at;
    bool scrolling = false;
    // The last search for what is under it.
    object found;
    vec2 searched_at{0};
    // Makes the first search due even in frame 0, since 0 - (-4) is not below 4.
    int64_t searched_in = -searched_every;
};

std::map<int, pointer_track> tracks;

bool blocks(object target) {
    return std::ranges::any_of(target.components(), [](const component* each) {
        const auto* graphic = dynamic_cast<const ui_graphic*>(each);
        return graphic && graphic->enabled && graphic->blocks_pointer;
    });
}

// `point` is in the parent's space.
object topmost(const placement& placed, vec2 point) {
    const ui_group* group = part_of<ui_group>(placed.target);
    if (group && !group->blocks_pointer) return {};
    const vec2 local = placed.transform.undo(point);
    const bool inside = placed.box.contains(local);
    // Only a mask stops the search when the point is outside. Without one, a child that sticks out
    // of its parent can still be hit.
    if (!inside && masks(placed.target)) return {};
    const std::vector<placement> children = place_children(placed);
    // Backwards, and before the parent's own graphic, because later siblings are drawn on top.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const object found = topmost(*child, local)) return found;
    }
    return inside && blocks(placed.target) ? placed.target : object{};
}

bool is_listening(const component* each) {
    return each->live() && dynamic_cast<const pointer_listener*>(each);
}

object nearest_listener(object from) {
    while (from && std::ranges::none_of(from.components(), is_listening)) from = from.parent();
    return from;
}

using pointer_callback = void (pointer_listener::*)(const pointer_event&);

void send(object target, pointer_callback callback, const pointer_event& event) {
    notify<pointer_listener>(target, [&](pointer_listener& listener) {
        // Liveness is asked just before each call, so a listener that is no longer live after an
        // earlier callback is skipped. The reference cast throws std::bad_cast for a listener that
        // is not also a component.
        if (dynamic_cast<component&>(listener).live()) (listener.*callback)(event);
    });
}

// A listener hears the end of what it heard begin (the release or the exit), even when it has been hidden since.
void send_end(object target, pointer_callback callback, const pointer_event& event) {
    notify<pointer_listener>(target, [&](pointer_listener& listener) { (listener.*callback)(event); });
}

void hover(pointer_track& track, object over, const pointer_event& event) {
    std::vector<object> chain;
    for (object level = over; level; level = level.parent()) chain.push_back(level);
    // The new chain is stored before any callback runs. Moving from button A to its sibling B in
    // panel P changes [A, P] to [B, P]: A hears the exit, then B the enter, and P hears nothing.
    const std::vector<object> before = std::exchange(track.hovered, chain);
    for (const object left : before) {
        if (!contains(chain, left)) send_end(left, &pointer_listener::on_pointer_exit, event);
    }
    for (const object entered : chain) {
        if (!contains(before, entered)) send(entered, &pointer_listener::on_pointer_enter, event);
    }
}

void press(pointer_track& track, const pointer_event& event) {
    input::claim_for_interface(event.pointer_id);
    track.pressed = nearest_listener(event.over);
    track.pressed_at = event.position;
    // Any other listener may want the drag for itself.
    const bool may_scroll = !track.pressed || track.pressed.get<ui_button>();
    track.scroll = may_scroll ? event.over.get_in_parents<ui_scroll>() : nullptr;
    send(track.pressed, &pointer_listener::on_pointer_down, event);
}

void drag(pointer_track& track, const pointer_event& event) {
    // Only vertical travel counts, in canvas units: on a 1280 x 720 screen 16 units are about 10.7
    // pixels, so the eleventh pixel starts the scroll.
    const float moved = std::abs(screen_to_canvas(event.position - track.pressed_at).y);
    if (track.scroll && !track.scrolling && moved > scroll_threshold && track.scroll->range() > 0) {
        track.scrolling = true;
        // Ends the press at the moment it becomes a scroll, so the listener gets its release now
        // and no click later.
        send_end(std::exchange(track.pressed, {}), &pointer_listener::on_pointer_up, event);
    }
    // Runs while the pointer is held even when delta is 0, which slows the speed and keeps the
    // content from coasting under a resting finger.
    if (track.scroll && track.scrolling) track.scroll->drag(screen_to_canvas(event.delta).y);
    if (event.delta != vec2{}) send(track.pressed, &pointer_listener::on_pointer_drag, event);
}

void release(pointer_track& track, const pointer_event& event, bool cancelled) {
    const object pressed = std::exchange(track.pressed, {});
    track.scroll = {};
    track.scrolling = false;
    // Judged before the release is sent, because that callback may change the tree. Comparing
    // nearest listeners lets a press on a button's label and a release on its edge still count as
    // a click.
    const bool clicked = !cancelled && nearest_listener(event.over) == pressed;
    send_end(pressed, &pointer_listener::on_pointer_up, event);
    if (clicked) send(pressed, &pointer_listener::on_pointer_click, event);
}

void turn_wheel(object over) {
    const auto scroll = input::wheel() != 0 ? over.get_in_parents<ui_scroll>() : nullptr;
    if (scroll) scroll->scroll_to(scroll->offset() - input::wheel() * units_per_notch);
}

object under(pointer_track& track, const input::pointer& pointer) {
    const bool still = pointer.position == track.searched_at && !pointer.pressed && !pointer.released;
    if (still && frame_count() - track.searched_in < searched_every) return track.found;
    track.searched_at = pointer.position;
    track.searched_in = frame_count();
    return track.found = control_at(pointer.position);
}

void follow(const input::pointer& pointer) {
    const bool is_mouse = pointer.id == input::mouse_id;
    pointer_track& track = tracks[pointer.id];
    const object over = is_mouse && input::mouse_locked() ? object{} : under(track, pointer);
    const pointer_event event{pointer.id, pointer.position, pointer.delta, over};
    hover(track, over, event);
    if (pointer.pressed && over) press(track, event);
    // The frame of the press has no drag, but the frame of the release does, so the last movement
    // arrives before the up.
    if (!pointer.pressed && (pointer.held || pointer.released)) drag(track, event);
    if (pointer.released) release(track, event, pointer.cancelled);
    if (is_mouse) return turn_wheel(over);
    if (!pointer.released) return;
    hover(track, {}, event);
    tracks.erase(pointer.id);
}

const loop_hook following{phase::pointer, [] { std::ranges::for_each(input::pointers(), follow); }};
const loop_hook forgetting{phase::reset, [] { tracks.clear(); }};

}  // namespace

object control_at(vec2 pixels) {
    const auto canvases = live_canvases(false);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const object found = topmost(place((*canvas)->self()), screen_to_canvas(pixels))) return found;
    }
    return {};
}

bool pointer_over_interface() {
    // Uses find, so that asking adds no track for a pointer that has none.
    const auto track = tracks.find(input::primary().id);
    return track != tracks.end() && !track->second.hovered.empty();
}

}  // namespace talvik
