#include "avatar/character/seats.h"
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "companion/cs_pillow.h"
#include "flow/cs_gui_btns.h"
#include "hud/cs_message.h"
#include "platform/input/input.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float saw_tilt = 12;        // degrees either way at the end of a push
constexpr float saw_turning = 11;     // degrees past which a push turns back
constexpr float first_speed = 0.35f;  // degrees a step, half of it, before the first push has a travel
constexpr float saw_speed = 1.25f;    // degrees a step, half of it, at the start of a half-swing

bool partner_rides_too() {
    if (cs_main::player.gfref != girl_slot::pillow) return cs_chara::sit_state == posture::riding;
    const auto pillow = find_object("pf_pillow").get<cs_pillow>();
    return pillow && pillow->spot.name() == cs_body::bench_spot.name();
}

// The end of the seesaw that faces +Z is the near one.
bool at_near_end(object seat) {
    return seat.euler().y < 90;
}

}  // namespace

void cs_gui_btns::show_push_button() {
    const bool pushed =
        is_any(kind_of(cs_body::bench_spot), seat_kind::swing, seat_kind::rocking_horse, seat_kind::seesaw);
    self().child("btn_left").set_active(pushed);
}

void cs_gui_btns::on_frame() {
    if (input::key_pressed("a")) f_btn_a();
}

void cs_gui_btns::f_btn_a() {
    const object button = self().child("btn_left");
    if (cs_main::gui_state != "gui_btns" || !button.active() || !cs_main::obj_player) return;
    start(f_btn_reset(button.child("gui_flash")));
    f_swing();
}

routine cs_gui_btns::f_btn_reset(object flash) {
    constexpr float shown = 0.1f;  // s
    flash.set_active(true);
    co_await seconds(shown);
    flash.set_active(false);
}

void cs_gui_btns::f_swing() {
    const object seat = cs_body::bench_spot;
    const seat_kind kind = kind_of(seat);
    if (kind == seat_kind::rocking_horse) return cs_main::body()->f_horse();
    if (!is_any(kind, seat_kind::swing, seat_kind::seesaw)) return;
    const bool alone = cs_main::player.gfref == girl_slot::none;
    if (kind == seat_kind::seesaw && alone) return cs_message::f_gui_message("needsomebody");
    if (!alone && !partner_rides_too()) return cs_message::f_gui_message("needgf", cs_main::partner().name);
    if (kind == seat_kind::swing) return cs_main::body()->f_swing();
    push_seesaw(seat);
}

// Only from rest on the player's own side: a push against the swing, or in the middle of one, is lost.
void cs_gui_btns::push_seesaw(object seat) {
    const bool near = at_near_end(seat);
    if (near ? saw_angle > 0 : saw_angle < 0) return;
    saw_angle_target = near ? saw_tilt : -saw_tilt;
    swing_full = std::abs(saw_angle) + saw_tilt;
}

void cs_gui_btns::on_step() {
    if (cs_body::swing_stop && saw_angle_target != 0) saw_angle = saw_angle_target = 0;
    if (kind_of(cs_body::bench_spot) != seat_kind::seesaw || cs_body::swing_stop) return;
    rock_seesaw();
}

// Fast at the start of a half-swing, slowing to rest at its end; one push turns back once, so it goes up and down.
void cs_gui_btns::rock_seesaw() {
    const object seat = cs_body::bench_spot;
    const float remaining = std::abs(saw_angle - saw_angle_target);
    const float speed = swing_full == 0 ? first_speed : std::clamp(remaining / swing_full, 0.0f, 1.0f) * saw_speed;
    if (saw_angle_target < 0 && saw_angle_target < saw_angle)
        saw_angle -= 2 * speed;
    else if (saw_angle_target > 0 && saw_angle_target > saw_angle)
        saw_angle += 2 * speed;

    const object seesaw = ride_of(seat);
    seesaw.set_euler({saw_angle, seesaw.euler().y, 0});

    const bool near = at_near_end(seat);
    const float from = near ? saw_tilt : -saw_tilt;
    const bool turning = near ? saw_angle > saw_turning : saw_angle < -saw_turning;
    if (saw_angle_target != from || !turning) return;
    saw_angle_target = -from;
    swing_full = std::abs(saw_angle) + saw_tilt;
}

}  // namespace talvik
