#include "minigames/kiss/cs_kiss_dot.h"

#include "minigames/kiss/cs_gui_kiss.h"
#include "minigames/piano/cs_piano.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float catch_within = 64;  // canvas units, above and below the button
constexpr float past = -128;
constexpr float fade_pace = 0.1f;           // of opacity, in a frame
constexpr float pop_pace = 5 * frame_time;  // of opacity and of size

}  // namespace

TALVIK_COMPONENT(cs_kiss_dot) {}

void cs_kiss_dot::on_create() {
    set_opacity(self(), alpha);
}

bool cs_kiss_dot::within_reach() const {
    return dot_state == state::falling && std::abs(pos) < catch_within;
}

void cs_kiss_dot::on_frame() {
    const auto piano = self().get_in_parents<cs_piano>();
    if (cs_main::gui_state != (piano ? "piano" : "kiss")) return;
    if (dot_state == state::caught) {
        alpha -= pop_pace;
        self().set_local_scale(self().local_scale() + vec3{pop_pace, pop_pace, 0});
    } else if (piano) {
        fall_as_note(*piano);
    } else {
        fall();
    }
    set_opacity(self(), alpha);
    if (dot_state != state::falling && alpha <= 0) self().destroy();
}

void cs_kiss_dot::fall() {
    alpha = move_towards(alpha, dot_state == state::falling ? 1 : 0, fade_pace);
    pos -= speed;
    set_anchored_position(self(), {0, pos});
    if (dot_state != state::falling || pos >= past) return;
    dot_state = state::passed;
    const auto game = self().get_in_parents<cs_gui_kiss>();
    game->f_check_dot(column, color) ? game->f_miss_dot() : game->f_plus_dot();
}

// Her notes play themselves as they reach the key row; his are missed a little below it, and go at once.
void cs_kiss_dot::fall_as_note(cs_piano& piano) {
    constexpr float key_row = 0;
    alpha = move_towards(alpha, 1, fade_pace);
    pos -= speed;
    set_anchored_position(self(), {0, pos});
    if (piano.partner_note(column) && pos < key_row) {
        dot_state = state::caught;
        if (cs_piano::duet()) piano.f_piano_key(cs_main::obj_chara, column);
    } else if (!piano.partner_note(column) && pos < key_row + past) {
        piano.f_miss_dot();
        self().destroy();
    }
}

}  // namespace talvik
