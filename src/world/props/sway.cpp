/*
 * Moves props by easing an angle or offset towards an aim. A plant takes its aim from the player's
 * trigger events and eases in on_frame(), through bending, springing back and rest. The swaying
 * props share one stepped to-and-fro and differ only in how apply() shows it; the turntable simply
 * adds up its angle.
 */
#include "world/props/sway.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"

namespace talvik {

TALVIK_COMPONENT(cs_tree) {
    FIELDS(bend_step, rot_x_target, rot_z_target, rot_x, rot_z);
}

TALVIK_COMPONENT(cs_train_shake) {
    FIELDS(lerp_time, target_x, current_x, start_pos);
}

TALVIK_COMPONENT(cs_grip) {
    FIELDS(lerp_time, target_x, current_x);
}

TALVIK_COMPONENT(cs_base) {
    FIELDS(rot_speed, rot_y);
}

namespace {

bool is_player(object other) {
    return other.tag() == "Player";
}

// Eases one axis towards its aim, by a share of the gap each frame; the last hundredth of a degree is a snap.
float ease(float now, float aim, float divisor) {
    constexpr float rate = 50;  // of the share, per second
    const float share = std::abs(now - aim) / divisor;
    // The limit is on the share, not the gap: bending snaps within 0.08 degrees, springing back
    // within 0.25. Without the snap the exact comparisons in on_frame() might never end.
    if (share < cs_tree::snap_below) return aim;
    return now + std::copysign(share * frame_time * rate, aim - now);
}

}  // namespace

void cs_tree::on_start() {
    heading = self().local_euler().y;
}

void cs_tree::on_trigger_enter(object other) {
    on_trigger_stay(other);
}

void cs_tree::on_trigger_stay(object other) {
    // Staying counts as entering, so a player who comes back while the plant is springing up bends
    // it again once it is at rest.
    if (!is_player(other) || bend_step != bend::rest) return;
    const auto body = other.get<rigid_body>();
    f_push(body ? body->velocity() : vec3{});
}

void cs_tree::on_trigger_exit(object other) {
    if (is_player(other)) f_release();
}

void cs_tree::f_push(vec3 velocity) {
    if (bend_step != bend::rest) return;
    bend_step = bend::bending;
    rot_x_target = velocity.z * push_per_speed;
    rot_z_target = velocity.x * -push_per_speed;
    const auto slight = [](float angle) { return angle > -1 && angle < 1; };
    // Below 0.005 m/s on both axes she counts as standing. At 0.3 m/s along z the aim is 60
    // degrees, and from 0.35 the clamp holds it at 70.
    if (slight(rot_x_target) && slight(rot_z_target)) rot_x_target = standing_bend;
    rot_x_target = std::clamp(rot_x_target, -most_bend, most_bend);
    rot_z_target = std::clamp(rot_z_target, -most_bend, most_bend);
}

void cs_tree::f_release() {
    if (bend_step != bend::bending) return;
    bend_step = bend::springing_back;
    rot_x_target = rot_z_target = 0;
}

void cs_tree::on_frame() {
    if (bend_step == bend::rest) return;
    if (rot_x != rot_x_target || rot_z != rot_z_target) {
        const float divisor = bend_step == bend::bending ? bending_divisor : springing_divisor;
        rot_x = ease(rot_x, rot_x_target, divisor);
        rot_z = ease(rot_z, rot_z_target, divisor);
        self().set_local_euler({rot_x, heading, rot_z});
    }
    // A bent plant stays in `bending` at its aim until f_release(); only the way back ends in
    // rest.
    if (rot_x == rot_x_target && rot_z == rot_z_target && bend_step == bend::springing_back) bend_step = bend::rest;
}

void sway::on_step() {
    if (std::abs(target_x - current_x) <= close_enough_) {
        // The share starts again from nothing, or the next half-sway would set off at full pace. A
        // grip turns within 0.2 of its aim, so at about 2.8 degrees.
        lerp_time = 0;
        target_x = target_x == reach_ ? -reach_ : reach_;
        return;
    }
    lerp_time += step_time / 12;
    current_x = lerp(current_x, target_x, lerp_time);
    apply();
}

void cs_train_shake::on_create() {
    start_pos = self().position();
}

void cs_train_shake::apply() {
    // Measured from the start, so that the offsets never add up to a drift.
    self().set_position(start_pos + self().right() * current_x);
}

void cs_grip::apply() {
    self().set_local_euler({0, 0, current_x});
}

void cs_base::on_frame() {
    // At speed 1 a full turn takes 360 / 50 = 7.2 s; the remainder keeps the angle small.
    rot_y = std::fmod(rot_y + rot_speed * frame_time * degrees_per_speed, 360.0f);
    self().set_local_euler({0, rot_y, 0});
}

}  // namespace talvik
