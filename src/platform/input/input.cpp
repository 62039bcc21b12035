/*
 * Turns a queue of posted events into the state that the query functions read. In the input phase
 * `begin_frame` clears the last frame's presses and releases, then applies events in order until
 * an `apply` returns false. That event and those behind it wait for the next frame, which keeps
 * their order. The key axes are then steered by the keys now held. Pointers share one list, with
 * the mouse at its front and the fingers behind it.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/loop.h"

namespace talvik::input {
namespace {

constexpr float key_axis_rate = 8;  // per second: a tap nudges, and a held key is at 1 in an eighth of a second
constexpr float units_per_pixel = 0.1f;
constexpr float units_per_notch = 0.1f;

struct switch_state {
    bool held = false, pressed = false, released = false;
};

// A reset replaces all of this, including events still queued; the screen size and touch mode lie
// outside it and survive.
struct input_state {
    std::deque<event> queue;
    std::map<std::string, switch_state, std::less<>> keys;
    std::map<int, switch_state> other_buttons;
    // The first entry is the mouse and is not erased, which `front()` and `subspan(1)` rely on.
    std::vector<pointer> pointers{pointer{}};
    std::vector<keystroke> typed;
    vec2 key_axes;
    vec2 stick;
    vec2 wheel;
    bool mouse_locked = false;
    bool text_entry = false;
};

input_state state;
ivec2 screen{1280, 720};
bool played_by_touch = false;

// A key not seen yet reads as up, without gaining an entry in the map.
switch_state key_state(std::string_view name) {
    const auto found = state.keys.find(name);
    return found == state.keys.end() ? switch_state{} : found->second;
}

// Button 0 has no entry of its own here; it is read from the primary pointer, so that a finger
// works as a click.
switch_state button_state(int button) {
    if (button == 0) return {primary().held, primary().pressed, primary().released};
    return state.other_buttons[button];
}

// The result points into the vector, so adding or erasing a pointer invalidates it.
pointer* find_pointer(int id) {
    const auto found = std::ranges::find(state.pointers, id, &pointer::id);
    return found == state.pointers.end() ? nullptr : &*found;
}

// False when it has changed in this frame already, and the event must wait for the next.
bool change(auto& target, bool down) {
    // An event that repeats the present state is used up without a second `pressed` or `released`.
    // For a down and an up in one batch, the down sets `pressed` and the up waits a frame.
    if (target.held == down) return true;
    if (target.pressed || target.released) return false;
    target.held = down;
    (down ? target.pressed : target.released) = true;
    return true;
}

// Unlike `change` this cannot be put off: a key pressed in this same frame ends up both pressed
// and released. The `|=` keeps a release already noted.
void release(auto& target) {
    target.released |= std::exchange(target.held, false);
}

void release_keys() {
    for (auto& [name, key] : state.keys) release(key);
}

// Typing and a press keep their order across a frame: a name typed and then a click on "Next" in one frame would
// otherwise reach the screen as the click first, with the last letters lost, and a click on another box and the
// letters typed after it would land in the box before it.
bool pressed_this_frame() {
    return std::ranges::any_of(state.pointers, &pointer::pressed);
}

bool apply(const key_event& key) {
    if (!state.text_entry) return change(state.keys[key.name], key.down);
    // Key releases are dropped during text entry; `set_text_entry` has already let go of the held
    // keys.
    if (!key.down) return true;
    if (pressed_this_frame()) return false;
    state.typed.push_back({"", key.name});
    return true;
}

bool apply(const text_event& entered) {
    if (!state.text_entry) return true;
    if (pressed_this_frame()) return false;
    state.typed.push_back({entered.text, ""});
    return true;
}

bool apply(const motion_event& motion) {
    pointer* moved = find_pointer(motion.pointer_id);
    if (!moved) return true;
    // A press or release must be seen where it happened.
    if (moved->pressed || moved->released) return false;
    // A locked mouse keeps its place, but its movement still adds to `delta` below.
    if (!(state.mouse_locked && moved->id == mouse_id)) moved->position = motion.position;
    moved->delta += motion.delta;
    return true;
}

bool apply(const button_event& button) {
    if (button.button != 0) return change(state.other_buttons[button.button], button.down);
    pointer* target = find_pointer(button.pointer_id);
    // A release for a finger that is not in the list has nothing to end, so it is used up.
    if (!target && !button.down) return true;
    if (!target) {
        target = &state.pointers.emplace_back();
        target->id = button.pointer_id;
    }
    // The other half of the rule at `pressed_this_frame`: letters typed earlier in this frame are
    // read before the press.
    if (button.down && !state.typed.empty()) return false;
    if (!change(*target, button.down)) return false;
    // Set for a release too, since `world_clicked` measures from `pressed_at` to where the pointer
    // came up.
    target->position = button.position;
    if (button.down) target->pressed_at = button.position;
    // A drag starts where the press lands: the way the pointer came there is no part of it. A locked mouse never
    // jumps, and all its movement is looking round.
    if (button.down && !(state.mouse_locked && target->id == mouse_id)) target->delta = {};
    return true;
}

bool apply(const wheel_event& turn) {
    state.wheel += vec2{turn.sideways, turn.notches};
    return true;
}

bool apply(const focus_lost_event&) {
    release_keys();
    for (auto& [number, button] : state.other_buttons) release(button);
    for (pointer& each : state.pointers) {
        // Must come before `release`, which clears `held`. A pointer that was already up is not
        // marked as cancelled.
        each.cancelled = each.held;
        release(each);
    }
    state.stick = {};
    return true;
}

void forget_last_frame() {
    for (auto& [name, key] : state.keys) key = {key.held};
    for (auto& [number, button] : state.other_buttons) button = {button.held};
    // Fingers are dropped here and not on release, so a lifted one can still be read during the
    // frame of its release.
    std::erase_if(state.pointers, [](const pointer& each) { return each.id != mouse_id && !each.held; });
    for (pointer& each : state.pointers) {
        each.pressed = each.released = each.cancelled = false;
        // A claim lasts while the pointer is held. The release leaves it set for that frame, and
        // the next frame clears it here.
        each.on_interface &= each.held;
        each.delta = {};
    }
    state.typed.clear();
    state.wheel = {};
}

// Opposite keys together give a target of 0. At a `frame_time` of 1/60 the step is 8/60, about
// 0.13, so a held key takes 0 to 1 in 8 frames.
float steer(float value, bool negative, bool positive) {
    const auto target = static_cast<float>(positive - negative);
    if (value * target < 0) value = 0;  // turning round is instant
    return move_towards(value, target, key_axis_rate * frame_time);
}

void begin_frame() {
    // Has to run first: a `pressed` or `released` left from the last frame would make `change`
    // refuse new events.
    forget_last_frame();
    const auto apply_any = [](const auto& happened) { return apply(happened); };
    while (!state.queue.empty() && std::visit(apply_any, state.queue.front())) state.queue.pop_front();
    // Steered after the events, so that a key that went down in this frame already counts.
    vec2& axes = state.key_axes;
    axes.x = steer(axes.x, key_held("a") || key_held("left"), key_held("d") || key_held("right"));
    axes.y = steer(axes.y, key_held("s") || key_held("down"), key_held("w") || key_held("up"));
}

const loop_hook reading{phase::input, begin_frame};
const loop_hook resetting{phase::reset, [] { state = {}; }};

}  // namespace

bool key_held(std::string_view name) {
    return key_state(name).held;
}

bool key_pressed(std::string_view name) {
    return key_state(name).pressed;
}

bool key_released(std::string_view name) {
    return key_state(name).released;
}

bool any_key_pressed() {
    return std::ranges::any_of(state.keys, [](const auto& key) { return key.second.pressed; });
}

float axis(std::string_view name) {
    // The choice covers both axes at once: with the stick pushed purely sideways, "Vertical" reads
    // 0 even while "w" is held.
    const vec2 steering = state.stick == vec2{} ? state.key_axes : state.stick;
    if (name == "Horizontal") return steering.x;
    if (name == "Vertical") return steering.y;
    if (name == "Fire3") return key_held("left shift") || key_held("right shift") ? 1 : 0;
    if (name == "Mouse X") return state.pointers.front().delta.x * units_per_pixel;
    if (name == "Mouse Y") return state.pointers.front().delta.y * units_per_pixel;
    if (name == "Mouse ScrollWheel") return state.wheel.y * units_per_notch;
    if (name == "Mouse ScrollH") return state.wheel.x * units_per_notch;
    log_warning("there is no input axis \"{}\"", name);
    return 0;
}

void set_stick(vec2 deflection) {
    // Each axis is limited on its own, so a diagonal may be longer than 1.
    state.stick = glm::clamp(deflection, -1.0f, 1.0f);
}

std::span<const pointer> pointers() {
    return state.pointers;
}

std::span<const pointer> touches() {
    return pointers().subspan(1);
}

// While a finger is in the list, even in the frame of its release, the mouse is not primary and
// its first button does not reach button 0.
const pointer& primary() {
    return touches().empty() ? state.pointers.front() : touches().front();
}

void claim_for_interface(int pointer_id) {
    if (pointer* claimed = find_pointer(pointer_id)) claimed->on_interface = true;
}

bool world_pressed() {
    return primary().pressed && !primary().on_interface;
}

bool world_clicked() {
    // On a screen 720 pixels high the click may stray 14.4 pixels.
    constexpr float slop = 0.02f;  // of the screen's height, that a click may stray
    const pointer& it = primary();
    const float reach = slop * static_cast<float>(screen_size().y);
    return it.released && !it.cancelled && !it.on_interface && distance(it.position, it.pressed_at) <= reach;
}

bool button_held(int button) {
    return button_state(button).held;
}

bool button_pressed(int button) {
    return button_state(button).pressed;
}

bool button_released(int button) {
    return button_state(button).released;
}

float wheel() {
    return state.wheel.y;
}

void set_mouse_locked(bool locked) {
    state.mouse_locked = locked;
}

bool mouse_locked() {
    return state.mouse_locked;
}

void set_text_entry(bool on) {
    state.text_entry = on;
    // A key held at this moment would otherwise stay held, because its release is dropped during
    // text entry.
    if (on) release_keys();
}

bool text_entry() {
    return state.text_entry;
}

std::span<const keystroke> typed() {
    return state.typed;
}

ivec2 screen_size() {
    return screen;
}

void set_screen_size(ivec2 size) {
    // Keeps both sides at 1 or more, as for a window with no area.
    screen = glm::max(size, 1);
}

bool touch_mode() {
    return played_by_touch;
}

void set_touch_mode(bool on) {
    played_by_touch = on;
}

void post(event happened) {
    state.queue.push_back(std::move(happened));
}

}  // namespace talvik::input
