// Turns added to the freshly animated pose of each frame, in degrees about each bone's own axes.
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "appearance/cs_hair.h"
#include "appearance/wearer.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/cs_cart.h"
#include "platform/animation/animator.h"
#include "state/cs_main.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

constexpr float settling = 6 * frame_time;  // share of the way that a limb eases in one frame

// Degrees of arm lift for each unit of `bscale`: a shorter body must reach up to the same table or handle.
float reach_for(posture pose, std::string_view seat) {
    if (is_any(pose, posture::entering_water_seat, posture::on_swim_ring)) return 50;
    if (is_any(pose, posture::at_table, posture::leaving_table, posture::entering_table)) return 150;
    if (pose == posture::riding) return seat == "trigger_rc" ? 150 : 40;
    return pose == posture::in_train ? 170 : 0;
}

bool coaster_running(object rider) {
    const auto cart = rider.get_in_parents<cs_cart>();
    return cart && is_any(cart->cart_step, cs_cart::step::riding, cs_cart::step::slowing);
}

// Both legs, mirrored, and the skirt with them.
void turn_legs(const body_rig& rig, vec3 thigh, vec3 shin) {
    for (const body_rig::side* leg : {&rig.right, &rig.left}) {
        const vec3 mirror = leg == &rig.left ? vec3{1, -1, -1} : vec3{1};
        leg->thigh.turn(thigh * mirror);
        leg->shin.turn(shin * mirror);
        for (const object panel : leg->skirt) panel.turn(thigh * mirror);
        for (const object panel : leg->lower_skirt) panel.turn(shin * mirror);
    }
}

// At the low end of the seesaw the feet meet the ground.
void tuck_legs_on_seesaw(const body_rig& rig, object seat) {
    const float dip = std::clamp(delta_angle(0, seat.euler().x), -12.0f, 0.0f);
    turn_legs(rig, {dip, 0, 0}, {-3 * dip, 0, dip});
    rig.turn_both(&body_rig::side::foot, {1.5f * dip, 0, 0});
}

void hold_phone_out(const body_rig& rig, object body) {
    constexpr float widest = 35;  // degrees that the camera may be off straight ahead
    const auto view = cs_main::camera_rig();
    const float aside = delta_angle(0, body.euler().y + 180 - view->camera_x_current);
    if (std::abs(aside) >= widest) return;
    // The arm points just past the lens, so that the hand stays out of the picture.
    const quat toward =
        body.rotation() * from_euler(-std::clamp(view->camera_y_current, -30.0f, 30.0f) + 12, -aside - 28, 0);
    for (const object bone : {rig.left.upper_arm, rig.left.forearm}) {
        bone.set_rotation(from_to_rotation(bone.up(), toward * world_forward) * bone.rotation());
    }
}

}  // namespace

void cs_customize::on_after_animation() {
    // Without a fresh pose the turns would pile up.
    if (!rig_.motion || !rig_.motion->live()) return;
    pose_far_townspeople_less_often();
    if (!rig_.motion->posed()) return;
    const posture pose = own_posture();
    const object seat = self().parent();
    lift_short_arms(pose, seat.name());
    part_legs_on_float(pose, seat.name());
    if (pose == posture::riding && seat.name() == "trigger_saw") tuck_legs_on_seesaw(rig_, seat);
    if (pose == posture::on_dolphin && is_companion(self())) {
        rig_.turn_both(&body_rig::side::upper_arm, vec3{25, 0, -25} * bscale);
    }
    if (cs_body::bench_spot.name() == "trigger_bicycle") fit_to_bicycle(pose);
    if (is_player(self())) aim_water_gun();
    if (is_player(self()) && cs_main::gui_state == "phone_selfie") hold_phone_out(rig_, self());
    if (is_player(self()) || is_companion(self())) bend_for_kiss();
}

// Farther off, limbs are a few pixels tall and nobody can tell a pose of every frame from one of every other; outside
// the picture nobody sees them at all, and one that a turn of the view brings in is posed at once, before the picture
// shows her. Out of it she is posed now and then only for her shadow, which may fall into the picture. Her fingers and
// toes are left as they were while she is not near. The player and her companion are always posed whole, as the
// camera is on them.
void cs_customize::pose_far_townspeople_less_often() {
    const sighting was = std::exchange(seen_, sighting_of(self()));
    // The hair and the drape of the clothes, which build on the pose after this in the frame, rest while the body is
    // not near.
    if (was != sighting::near && seen_ == sighting::near) {
        if (const auto hair = obj_hair.get<cs_hair>()) hair->sway_again();
        if (!clothes_) clothes_ = sibling<cs_clothes>();
        if (clothes_) clothes_->in_sight_again();
    }
    const bool watched = is_player(self()) || is_companion(self());
    rig_.motion->fine_parts_posed = watched || seen_ == sighting::near;
    if (watched) return;
    constexpr std::array<int, 4> intervals{1, 2, 3, 4};  // frames, by `sighting`
    rig_.motion->pose_interval = intervals[static_cast<size_t>(seen_)];
    if (was == sighting::out_of_view && seen_ != sighting::out_of_view && !rig_.motion->posed())
        rig_.motion->evaluate();
}

posture cs_customize::own_posture() {
    if (is_player(self()) || is_companion(self())) return posture_of(self());
    if (!townsperson_) townsperson_ = sibling<cs_npc>();
    return townsperson_ ? townsperson_->sit_state : posture::free;
}

void cs_customize::lift_short_arms(posture pose, std::string_view seat) {
    if (bscale <= 0) return;
    const bool busy = !hand_empty() && clothes_->obj_hold.name() != "obj_pencil";
    const float wanted = busy ? 0 : bscale * reach_for(pose, seat);
    const float lift = hands_angle_current = lerp(hands_angle_current, wanted, settling);
    if (lift < 0.01f || (seat == "trigger_rc" && !(pose == posture::riding && coaster_running(self())))) return;

    if (pose == posture::riding && seat == "trigger_swing") {
        return rig_.turn_both(&body_rig::side::forearm, {2 * lift, 0, 2 * lift});
    }
    const bool astride = pose == posture::riding && is_any(seat, "trigger_saw", "trigger_horse", "trigger_rhorse");
    rig_.turn_both(&body_rig::side::upper_arm, {lift, 0, astride ? -lift : 0});
}

// On the double ring the player makes room for her companion's feet.
void cs_customize::part_legs_on_float(posture pose, std::string_view seat) {
    const bool afloat = is_any(pose, posture::entering_water_seat, posture::on_swim_ring);
    const bool sharing = afloat && is_player(self()) && seat == "trigger_swimring2";
    if (!sharing && pose != posture::leaving_water_seat) {
        if (!afloat) legs_angle_current = 0;
        return;
    }
    legs_angle_current = lerp(legs_angle_current, sharing ? 10.0f : 0.0f, settling);
    turn_legs(rig_, {0, 0, -legs_angle_current}, {});
}

// The companion rides on the carrier in the dolphin's posture.
void cs_customize::fit_to_bicycle(posture pose) {
    if (is_companion(self()) && pose == posture::on_dolphin) {
        turn_legs(rig_, {0, 0, 10}, {0, 0, 10});
        rig_.turn_both(&body_rig::side::forearm, {20 * bscale, 0, 0});
    } else if (is_player(self()) && is_any(pose, posture::riding, posture::entering_seat)) {
        rig_.turn_both(&body_rig::side::forearm, vec3{180, 0, -45} * bscale);
    }
}

void cs_customize::aim_water_gun() {
    if (!cs_body::tool_raised() || !is_any(cs_camera::camera_lock, camera_mode::follow, camera_mode::room)) return;
    const float aim = 0.5f * std::clamp(cs_main::camera_rig()->camera_y_wgun, -20.0f, 30.0f);
    wgun_current = lerp(wgun_current, aim, 10 * frame_time);
    if (cs_body::wgun != tool_mode::water_gun) return;
    const float stoop = std::max(delta_angle(0, rig_.spine.euler().x), 0.0f) / 1.25f;
    const float arms = wgun_current - stoop;
    rig_.spine.turn({wgun_current / 1.5f, 0, 0});
    rig_.head.turn({wgun_current, 0, 0});
    rig_.turn_both(&body_rig::side::upper_arm, {-arms / 10, 0, arms});
}

void cs_customize::f_rot_reset() {
    rig_.head.set_local_rotation({});
    rig_.chest.set_local_rotation({});
}

}  // namespace talvik
