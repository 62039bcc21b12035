/*
 * Turns her head and chest while she idles. The idle functions choose a glance by posture and
 * scene and leave it in look; on_after_animation then lets a camera marker take over, aims, drops
 * the turns that her posture does not allow, and applies the rest.
 */
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "platform/core/random.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

bool coin_toss() {
    return random_int(0, 2) == 1;
}

int either_way(int angle) {
    return coin_toss() ? angle : -angle;
}

}  // namespace

void cs_chara::schedule_idle_look() {
    const bool kissing = cs_main::gui_state == "kiss";
    if (!next_idle_period(kissing)) return;
    if (is_any(sit_state, posture::asleep, posture::on_deck_chair)) return f_idle_begin("sleep");
    if (sit_state == posture::at_bonfire) return f_idle_begin("head");
    if (!kissing) f_idle_begin("free");
}

// A date overrides dir altogether. Otherwise a sleeper gets a slight turn, and a talk suppresses
// the rest.
void cs_chara::f_idle_begin(std::string_view dir) {
    if (cs_main::gui_state == "date") return glance_on_date();
    if (dir == "sleep") return look.glance({0, random_int(-2, 2), 0}, true);
    if (!in_talk()) glance_about(dir != "head");
}

// A shy look aside, or a tilt of the head.
void cs_chara::glance_on_date() {
    if (cs_camera::mouse_rb_active) {
        look.idle_state = head_pose::none;
    } else if (coin_toss()) {
        const vec3 aside{random_int(0, 12), either_way(random_int(3, 8)), 0};
        look.glance(aside, false);
        // The chest turns the other way by twice the angle: 5 degrees of head give -10 of chest.
        look.chest_rot_target = {0, -2 * aside.y, 0};
    } else {
        const int tilt = either_way(random_int(3, 6));
        const float bow = coin_toss() ? 0 : static_cast<float>(random_int(6, 12));
        // The head makes up for half the bow: with the chest at 8, it gets -4.
        look.glance({-bow / 2, 0, tilt}, false);
        look.chest_rot_target = {bow, 0, 0};
    }
}

// The lens in a selfie, or the pointer on a date.
void cs_chara::follow_camera_marker() {
    const auto rig = cs_main::camera_rig();
    const object marker = rig ? rig->cam_inv_target : object{};
    if (cs_main::gui_state == "phone_selfie" && marker && rig->selfie_cooldown <= 0) look.obj_look_target = marker;
    if (cs_main::gui_state != "date") return;
    if (marker) {
        if (look.idle_state != head_pose::none) f_idle_stop();
        look.obj_look_target = marker;
    } else if (cursor_track) {
        look.obj_look_target = {};
        look.chest_rot_target = {};
    }
    // Remembers whether there was a marker on the last call, so that the targets are cleared once
    // when it goes, and later glances are left alone.
    cursor_track = static_cast<bool>(marker);
}

void cs_chara::on_after_animation() {
    follow_camera_marker();
    look.eyes_follow = cs_main::gui_state != "date";
    look.aim();
    const bool kissing = cs_body::kiss_angle > 0;
    const bool chest_is_free =
        is_any(sit_state, posture::free, posture::on_floor) || behavior == companion_behavior::date;
    // These resets stand between aim and apply, so that a turn which is not allowed never reaches
    // the pose.
    if (kissing) look.head_rot_target = {};
    if (kissing || !chest_is_free) look.chest_rot_target = {};
    look.apply();
    end_swim_out_of_water();
}

}  // namespace talvik
