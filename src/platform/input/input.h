// Keys, mouse and fingers, as they stand in this frame. Everything arrives through one queue, from the window or from
// a script. Positions are pixels from the screen's bottom left corner.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace talvik::input {

// Keys have lower-case names, by their place on a US keyboard: "e", "1", "escape", "space", "tab", "return", "up",
// "left shift", "f2".
bool key_held(std::string_view name);
bool key_pressed(std::string_view name);
bool key_released(std::string_view name);
bool any_key_pressed();

// "Horizontal" and "Vertical" (WASD and the arrows, or the on-screen stick), "Fire3" (shift, to run), and the mouse's
// movement "Mouse X", "Mouse Y" (a tenth of a unit for each pixel), "Mouse ScrollWheel" and "Mouse ScrollH" (a tenth
// for each notch).
float axis(std::string_view name);
// The on-screen stick, -1..1 each way; it wins over the keys while it is off centre.
void set_stick(vec2 deflection);

inline constexpr int mouse_id = -1;

// The mouse with its first button, or a finger.
struct pointer {
    int id = mouse_id;
    vec2 position;
    vec2 pressed_at;
    vec2 delta;  // in this frame
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool cancelled = false;     // released because the window lost focus: not a click
    bool on_interface = false;  // this press belongs to the interface, up to and including its release
};

// The mouse first, then the fingers, oldest first. A lifted finger stays for the frame of its release.
std::span<const pointer> pointers();
std::span<const pointer> touches();
// The oldest finger if there is one, else the mouse.
const pointer& primary();
// For the interface, when a press lands on it.
void claim_for_interface(int pointer_id);
// The primary pointer went down in this frame, and not on the interface.
bool world_pressed();
// The primary pointer came up in this frame near where it went down, and not on the interface: a click or a tap on
// the world, which a drag to look round is not.
bool world_clicked();

// Button 0 is the primary pointer, so a touch counts; 1 is the right button and 2 the middle one.
bool button_held(int button);
bool button_pressed(int button);
bool button_released(int button);
float wheel();  // notches in this frame, positive away from the player

// A locked mouse is hidden, stays where it is, and reports only movement.
void set_mouse_locked(bool locked);
bool mouse_locked();

// While text is being entered, keys go to `typed` and the game sees none of them.
void set_text_entry(bool on);
bool text_entry();

// One of the two is set: text, or the name of a key that went down or repeated ("backspace", "return").
struct keystroke {
    std::string text;
    std::string key;
};
std::span<const keystroke> typed();

// Pixels; never less than 1 x 1.
ivec2 screen_size();
void set_screen_size(ivec2 size);
// Whether the game is played by touch, and so shows its on-screen controls.
bool touch_mode();
void set_touch_mode(bool on);

struct key_event {
    std::string name;
    bool down = true;
};
struct text_event {
    std::string text;
};
struct motion_event {
    int pointer_id = mouse_id;
    vec2 position;
    vec2 delta;
};
struct button_event {
    int pointer_id = mouse_id;
    vec2 position;
    bool down = true;
    int button = 0;
};
struct wheel_event {
    float notches = 0;
    float sideways = 0;
};
struct focus_lost_event {};
using event = std::variant<key_event, text_event, motion_event, button_event, wheel_event, focus_lost_event>;

// Seen from the next frame on. A key or button changes at most once in a frame, so that no quick tap is lost.
void post(event happened);

}  // namespace talvik::input
