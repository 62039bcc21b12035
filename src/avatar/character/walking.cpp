/*
 * Brings a character to a target pose over a counted number of steps, and times changes of posture
 * by such a walk without a target. A begin function sets target and counter; each call of
 * `advance_walk` then counts down, pushes or glides the body, and returns true once, on arrival,
 * for its caller to act on. A target of exactly zero means that there is none: the walk moves
 * nothing.
 */
#include "avatar/character/character.h"
#include "avatar/cs_body.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float pull = 410;            // N for each metre to go
constexpr float farthest_pull = 2;     // m
constexpr float glide_within = 0.03f;  // m
constexpr float glide_growth = 0.5f;   // 1/s
constexpr float turn_share = 0.1f;     // in each step
constexpr float on_spot = 0.0001f;     // m
constexpr float on_heading = 1;        // degrees
constexpr int spot_steps = 90;         // for a walk to a spot
constexpr int floor_steps = 60;        // to sit down on the floor, or get up from it

quat yaw_only(quat rotation) {
    return from_euler(0, to_euler(rotation).y, 0);
}

}  // namespace

// Leaves `target_rot` as it was, so the body turns to the heading set last. `walk_minds_player` is
// cleared: a caller that wants it sets it afterwards.
void character::begin_walk(vec3 position, int steps) {
    target_pos = position;
    target_pos_counter = steps;
    walk_minds_player = false;
    walk_held_steps = 0;
}

void character::begin_walk(vec3 position, quat rotation, int steps) {
    target_rot = rotation;
    begin_walk(position, steps);
}

void character::f_walkto_spot(vec3 position, quat rotation) {
    if (navmesh_comp) navmesh_comp->enabled = false;
    begin_walk(at_own_height(position), rotation, spot_steps);
}

void character::f_walkto_sit(vec3 position, quat rotation) {
    f_walkto_spot(position, rotation);
    pose() = posture::walking_to_floor;
}

void character::enter(posture next, std::string_view clip, int steps) {
    if (next != posture::catching) audio_src->play_one_shot("sfx/sfx_impact");
    if (navmesh_comp) navmesh_comp->enabled = false;
    animator_comp->cross_fade_seconds(clip, posture_fade);
    pose() = next;
    begin_walk({}, steps);
}

void character::sit_on_floor() {
    enter(posture::entering_floor, "metarig|SitGround", floor_steps);
}

void character::settle_on_floor() {
    f_enable_kinematic();
    pose() = posture::on_floor;
}

void character::rise_from_floor() {
    enter(posture::leaving_floor, "metarig|SitGroundUp", floor_steps);
}

// A kinematic body glides in all three axes; any other is pushed along the ground.
bool character::advance_walk(float least_push) {
    if (target_pos_counter < 1) return false;
    constexpr int longest_hold = 500;  // steps
    // While held, the walk keeps its counter and loses no time. The 500 steps add up over the
    // whole walk; past them she goes on, player or not.
    if (walk_minds_player && walk_held_steps < longest_hold && would_stand_in_player(target_pos)) {
        ++walk_held_steps;
        return false;
    }
    // The walk is over when the counter comes to 1, so one of 60 steps ends on the 59th call. The
    // call after that takes it to 0 and returns false.
    if (--target_pos_counter < 1) return false;
    const bool has_target = target_pos != vec3{};
    const bool gliding = rb_comp->kinematic();
    const auto allowed = [&](quat rotation) { return gliding ? rotation : yaw_only(rotation); };
    if (has_target) {
        if (!gliding) target_pos = at_own_height(target_pos);
        if (distance(self().position(), target_pos) <= on_spot &&
            angle_between(self().rotation(), target_rot) <= on_heading) {
            target_pos_counter = 1;
        } else {
            push_toward_target(least_push);
            self().set_rotation(allowed(slerp(self().rotation(), target_rot, turn_share)));
        }
    }
    if (target_pos_counter != 1) return false;

    lerp_time = 0;
    if (!has_target) return true;
    self().set_pose(std::exchange(target_pos, {}), allowed(target_rot));
    rb_comp->set_velocity({});
    return true;
}

// Each axis gets its own force: 0.5 m off gives 205 N if `least_push` is no more than that, 3 m is
// cut to 820 N, and an axis exactly in line gets none, as its sign is 0. Within 3 cm the body is
// set in place instead, by a share of the way left that grows to a quarter after half a second of
// gliding.
void character::push_toward_target(float least_push) {
    const vec3 way = target_pos - self().position();
    if (!rb_comp->kinematic() && length(way) > glide_within) {
        return rb_comp->add_force(pull * glm::sign(way) * glm::clamp(glm::abs(way), least_push, farthest_pull));
    }
    lerp_time += glide_growth * step_time;
    self().set_position(lerp(self().position(), target_pos, lerp_time));
}

// Only while she stands on her own feet, where physics holds her body solid: in her own walks and on seats she passes
// through others.
bool character::would_stand_in_player(vec3 target) const {
    constexpr float storey = 1.5f;  // m
    const object player = cs_main::obj_player;
    const auto body = cs_main::body();
    if (!player || player == self() || !body) return false;
    if (!is_any(cs_body::sit_state, posture::free, posture::crawling) || body->target_pos_counter > 0) return false;
    const float touching = body_reach(player, 0) + body_reach(self(), 0);
    const vec3 then = player.position() - target;
    const float now = length(flattened(player.position() - self().position()));
    // Those who overlap already may move apart: with 0.6 m as touching and 0.4 m between them now,
    // a target 0.5 m from the player is free.
    return std::abs(then.y) < storey && length(flattened(then)) < std::min(touching, now);
}

// Offsets are in the body's own frame and tried in order, so the preferred one comes first. The
// last resort, half a metre up, is not tested for room.
vec3 character::free_exit(std::span<const vec3> offsets, layer_mask obstacles) const {
    constexpr float room = 0.5f;  // m
    for (const vec3 offset : offsets) {
        const vec3 exit = self().position() + self().rotation() * offset;
        if (overlap_sphere(exit, room, {obstacles, false}).empty()) return exit;
    }
    return self().position() + world_up * room;
}

}  // namespace talvik
