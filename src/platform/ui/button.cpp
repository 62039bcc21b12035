#include "platform/ui/button.h"

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"

namespace talvik {
namespace {

constexpr float lift_speed = 12;  // a second
constexpr float full_swell = 0.04f;
constexpr float hover_shade = 0.045f;
constexpr float press_shade = 0.14f;

}  // namespace

float ui_button::swell() const {
    return 1 + lift_ * full_swell * feedback;
}

// Cream cannot get brighter, so both states darken.
float ui_button::brightness() const {
    return 1 - std::abs(lift_) * (lift_ > 0 ? hover_shade : press_shade) * feedback;
}

// Most buttons lie still, neither under the pointer nor held: those rest until the pointer comes.
void ui_button::on_frame() {
    const float wanted = held() ? -1.0f : hovers_ > 0 ? 1.0f : 0.0f;
    lift_ = move_towards(lift_, interactable ? wanted : 0, lift_speed * frame_time);
    if (lift_ == 0 && wanted == 0) rest_in_frames(true);
}

void ui_button::on_disable() {
    lift_ = 0;
    if (std::exchange(presses_, 0) > 0) on_release();
}

void ui_button::on_pointer_enter(const pointer_event&) {
    ++hovers_;
    rest_in_frames(false);
}

void ui_button::on_pointer_exit(const pointer_event&) {
    hovers_ = std::max(hovers_ - 1, 0);
}

void ui_button::on_pointer_down(const pointer_event&) {
    if (!interactable) return;
    lift_ = -1;
    rest_in_frames(false);
    if (++presses_ == 1) on_press();
}

void ui_button::on_pointer_up(const pointer_event&) {
    if (held() && --presses_ == 0) on_release();
}

void ui_button::on_pointer_click(const pointer_event&) {
    if (!interactable || !on_click) return;
    play_sound(sound);
    on_click();
}

void ui_stick::on_disable() {
    deflect({});
}

void ui_stick::on_pointer_down(const pointer_event& event) {
    on_pointer_drag(event);
}

void ui_stick::on_pointer_drag(const pointer_event& event) {
    const vec2 offset = screen_to_canvas(event.position - screen_box(self()).center());
    deflect(offset / std::max(length(offset), reach));
}

void ui_stick::on_pointer_up(const pointer_event&) {
    deflect({});
}

void ui_stick::deflect(vec2 deflection) {
    set_anchored_position(knob, deflection * reach);
    // Stretched from the disc to the square, so that a diagonal is as fast as with two keys.
    const float longer = std::max(std::abs(deflection.x), std::abs(deflection.y));
    input::set_stick(longer > 0 ? deflection * length(deflection) / longer : vec2{});
}

TALVIK_COMPONENT(ui_button) {
    FIELDS(on_click, on_press, on_release, sound, interactable, feedback);
}

TALVIK_COMPONENT(ui_stick) {
    FIELDS(knob, reach);
}

}  // namespace talvik
