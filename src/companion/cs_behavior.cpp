#include "companion/cs_behavior.h"

#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int decision_period = 21;   // steps
constexpr float running_from = 8;     // m from where she is going
constexpr float end_of_path = 0.02f;  // m

vec3 nearest_footing(vec3 own, vec3 player) {
    for (const vec3 around : {own, player}) {
        for (const float radius : {1.0f, 2.0f}) {
            if (const auto found = nearest_walkable(around, radius)) return *found;
        }
    }
    return player;
}

}  // namespace

TALVIK_COMPONENT(cs_behavior) {
    FIELDS(follow_dist, swim_target, baseball_cooldown, baseball_search);
    OPERATIONS(f_check_apartment);
}

void cs_behavior::on_step() {
    if (pause_for_talk()) return;
    if (--action_counter == 0) {
        action_counter = decision_period;
        decide();
    }
    const companion_behavior behavior = cs_chara::behavior;
    if (is_any(behavior, companion_behavior::swim, companion_behavior::swimup)) steer_swimming();
    if (behavior == companion_behavior::tennis) face(tennis_yaw);
    if (behavior == companion_behavior::baseball && baseball_search == pitching::waiting) face(baseball_yaw);
}

// Spoken to on her feet, she stops and turns to the player while the talk lasts, as every woman spoken to does: on
// her way to a spot, walking on she left the talk's view with her back; standing where she stopped beside the player,
// at the grocer's she kept her body turned to the counter, and her face, a hand at her chin as she thought, stayed
// near profile to the talk's view past the player's shoulder. Then she goes on, as her next decision sends her.
bool cs_behavior::pause_for_talk() {
    const bool on_her_feet = is_any(cs_chara::behavior, companion_behavior::walktospot, companion_behavior::follow,
                                    companion_behavior::wait) &&
                             cs_chara::sit_state == posture::free;
    if (!on_her_feet || !body()->in_talk()) return false;
    agent()->set_destination(self().position());
    const vec3 way = cs_main::obj_player.position() - self().position();
    face(degrees(std::atan2(way.x, way.z)));
    return true;
}

void cs_behavior::decide() {
    static constexpr std::pair<companion_behavior, void (cs_behavior::*)()> decisions[] = {
        {companion_behavior::follow, &cs_behavior::follow},
        {companion_behavior::walktobench, &cs_behavior::walk_to_bench},
        {companion_behavior::walktospot, &cs_behavior::walk_to_spot},
        {companion_behavior::swing, &cs_behavior::keep_swinging},
        {companion_behavior::fw, &cs_behavior::leave_empty_cabin},
        {companion_behavior::swim, &cs_behavior::swim},
        {companion_behavior::swimup, &cs_behavior::swim_up},
        {companion_behavior::beachup, &cs_behavior::wade_ashore},
        {companion_behavior::tennis, &cs_behavior::play_tennis},
        {companion_behavior::baseball, &cs_behavior::play_baseball},
    };

    if (!cs_main::obj_player) cs_main::obj_player = find_object("obj_player");
    if (!cs_main::obj_player) return;
    companion_behavior& behavior = cs_chara::behavior;
    if (behavior == companion_behavior::wait && cs_main::gui_state == "eat") behavior = companion_behavior::follow;
    // One who waits on her feet steps out of the player's way as she would while following, and waits there.
    if (behavior == companion_behavior::wait && cs_chara::sit_state == posture::free) {
        constexpr float stepped_aside = 0.1f;  // m short of the place
        if (stepping_aside && agent()->enabled && agent()->remaining_distance() > stepped_aside) return;
        stepping_aside = false;
        if (give_way()) return;
    }
    for (const auto& [known, decision] : decisions) {
        if (behavior == known) return (this->*decision)();
    }
    if (behavior == companion_behavior::eat && cs_body::sit_state == posture::free)
        behavior = companion_behavior::follow;
    if (is_any(behavior, companion_behavior::wait, companion_behavior::hide)) agent()->enabled = false;
}

ref<cs_chara> cs_behavior::body() const {
    return sibling<cs_chara>();
}

ref<nav_agent> cs_behavior::agent() const {
    return sibling<nav_agent>();
}

float cs_behavior::player_distance() const {
    return distance(self().position(), cs_main::obj_player.position());
}

void cs_behavior::f_navmesh_enable() {
    if (agent()->on_mesh()) return;
    const vec3 own = self().position();
    const vec3 footing = nearest_footing(own, cs_main::obj_player ? cs_main::obj_player.position() : own);
    if (!agent()->warp(footing)) self().set_position(footing);
    agent()->enabled = true;
}

void cs_behavior::f_navmesh_enable_delay() {
    start(f_navmesh_en_delay());
}

routine cs_behavior::f_navmesh_en_delay() {
    co_await seconds(0.1f);
    if (cs_chara::sit_state == posture::free) f_navmesh_enable();
}

void cs_behavior::walk_to(vec3 point, float stopping_distance) {
    f_navmesh_enable();
    agent()->stopping_distance = stopping_distance;
    agent()->set_destination(point);
}

// The player stands in her way on an errand, in a doorway or an aisle, for so long that she gives it up and keeps the
// player company instead.
bool cs_behavior::held_too_long() {
    if (!agent()->enabled || !agent()->held_too_long()) return false;
    agent()->enabled = false;
    cs_chara::walk_spot = {};
    cs_chara::behavior = companion_behavior::follow;
    return true;
}

bool cs_behavior::approach(vec3 point) {
    const std::optional<vec3> before = agent()->destination();
    const bool same_errand = before && length(flattened(*before - point)) < end_of_path;
    if (same_errand && agent()->remaining_distance() < end_of_path) return false;
    agent()->speed = distance(self().position(), point) > running_from ? running_speed : walking_speed;
    walk_to(point, 0);
    return true;
}

}  // namespace talvik
