/*
 * Eases a character's head, chest and irises towards targets that are set either by something to
 * look at or by an idle pose. In each frame `aim` settles the targets and `apply` moves the
 * current turns towards them, so nothing jumps when a target changes. An idle pose takes
 * precedence over `obj_look_target`, and keeps the head target it has set until another pose or
 * `relax` replaces it.
 */
#include "avatar/character/gaze.h"

#include "appearance/body_rig.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"

namespace talvik {
namespace {

constexpr float head_reach = 20;     // degrees
constexpr float notice_within = 50;  // degrees to the side
constexpr float keep_within = 60;
constexpr float eye_reach = 0.1f;  // of the irises' picture

// 1/s
constexpr float turn_rate = 3;
constexpr float eye_rate = 6;
constexpr float saccade_rate = 15;

}  // namespace

// The difference is taken the short way round: a body that faces 350 degrees has a point at
// heading 10 at 20 to its right, not at -340.
float bearing(object body, vec3 eye, vec3 point) {
    return delta_angle(body.euler().y, degrees(std::atan2(point.x - eye.x, point.z - eye.z)));
}

void gaze::attach(object body, object head_marker, float eye_share) {
    body_ = body;
    marker_ = head_marker;
    chest_ = body.child("body/metarig/hips/spine/chest");
    head_ = chest_.child("neck/head");
    face_ = body.child("body/mesh_body").get<mesh_renderer>();
    eye_share_ = eye_share;
}

void gaze::aim() {
    if (idle_state == head_pose::none && obj_look_target) return follow_target();
    // A fixed pose keeps the lock that hold_head may have set. With the yaw zeroed below, `apply`
    // then centres the eyes.
    if (idle_state != head_pose::fixed) look_target_lock = false;
    target_yaw_ = 0;
    if (idle_state != head_pose::none) return;
    head_rot_target = {};
    eye_target_ = {};
}

void gaze::follow_target() {
    const vec3 eye = marker_.position(), point = obj_look_target.position();
    const float yaw = bearing(body_, eye, point);
    const float pitch = degrees(std::atan2(eye.y - point.y, length(flattened(point - eye))));
    // The wider limit for a target already taken stops the head from flickering at the edge: one
    // at 55 degrees is kept, but not newly taken.
    look_target_lock = std::abs(yaw) < (look_target_lock ? keep_within : notice_within);
    target_yaw_ = look_target_lock ? yaw : 0;
    head_rot_target = look_target_lock ? glm::clamp(vec3{pitch, yaw, 0}, -head_reach, head_reach) : vec3{};
    eye_target_ = {};
}

void gaze::apply(bool turn_bones) {
    // Each frame covers a share of what is left, so a turn starts fast and ends softly. It goes on
    // even when the bones are not turned.
    head_rot_current = lerp(head_rot_current, head_rot_target, turn_rate * frame_time);
    chest_rot_current = lerp(chest_rot_current, chest_rot_target, turn_rate * frame_time);
    if (turn_bones) {
        head_.turn(head_rot_current);
        chest_.turn(chest_rot_current);
    }
    if (look_target_lock && eyes_follow) {
        // The eyes take what the head can't. With an eye share of 100, a target at 25 degrees
        // leaves 5 and moves the irises by 0.05; from 30 degrees on they stay at their limit of
        // 0.1.
        const float beyond = target_yaw_ - std::clamp(target_yaw_, -head_reach, head_reach);
        eye_target_ = {std::clamp(beyond / eye_share_, -eye_reach, eye_reach), 0};
    }
    move_eyes();
}

void gaze::move_eyes() {
    constexpr float at_rest = 1e-4f;
    // The material is left alone once both movements have settled. Either one still under way
    // needs the edit, as they share one offset.
    if (distance(eye_current_, eye_target_) < at_rest && distance(saccade_current_, saccade_target_) < at_rest) return;
    saccade_current_ = lerp(saccade_current_, saccade_target_, saccade_rate * frame_time);
    eye_current_ = lerp(eye_current_, eye_target_, eye_rate * frame_time);
    if (face_) face_->edit_material(body_material::eyes).second.offset = eye_current_ + saccade_current_;
}

void gaze::glance(vec3 turn, bool with_chest) {
    idle_state = head_pose::glance;
    head_rot_target = turn;
    // The chest takes two thirds of the yaw, 10 degrees of 15. If it is not asked along, its
    // earlier target stays.
    if (with_chest) chest_rot_target = {0, turn.y / 1.5f, 0};
    // Yaw moves the irises sideways and pitch up or down, hence the swapped order. 15 degrees give
    // 0.075.
    eye_target_ = vec2{turn.y, turn.x} / 200.0f;
}

void gaze::doze(float pitch) {
    idle_state = head_pose::glance;
    head_rot_target = {pitch, random_int(-2, 2), 0};
}

void gaze::hold_head(float pitch) {
    idle_state = head_pose::fixed;
    head_rot_target = {pitch, 0, 0};
    if (obj_look_target) look_target_lock = true;
}

void gaze::relax() {
    idle_state = head_pose::none;
    head_rot_target = chest_rot_target = {};
    eye_target_ = {};
}

void gaze::lose_target() {
    obj_look_target = {};
    look_target_lock = false;
}

// Only picks the targets and never ends by itself; move_eyes makes the movement.
routine gaze::f_saccade() {
    constexpr float jump = 0.025f;  // of the irises' picture
    for (;;) {
        co_await seconds(static_cast<float>(random_int(2, 4)));
        saccade_target_ = {random_float(-jump, jump), random_float(-jump, jump)};
    }
}

}  // namespace talvik
