// Where she swims to: about the pool while the player is in it, and to a ladder once the player has left.
#include "avatar/cs_body.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "companion/places.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "world/buoyancy.h"

namespace talvik {

// Under 2 m from the player she drops her target and drifts; from 2 to 3 m she keeps the one she
// has; beyond 3 m she picks a new one once she has none or has come within 0.5 m of it. The gaps
// between these limits keep her from changing her mind at every small move. A player out of the
// water but 3.5 m away is still within the 4 m, so she goes on roaming.
void cs_behavior::swim() {
    constexpr float drifts_within = 2, roams_beyond = 3, leaves_beyond = 4;  // m from the player
    constexpr float arrived = 0.5f;                                          // m
    const float away = player_distance();
    const bool player_in_water = is_any(cs_body::sit_state, posture::swimming, posture::on_swim_ring);
    if (!player_in_water && away > leaves_beyond) return head_for_ladder();
    if (away < drifts_within) return swim_target.reset();
    if (away > roams_beyond && (!swim_target || level_distance(self(), *swim_target) < arrived)) pick_swim_target();
}

// Nothing changes unless the ladder has its spot, so she stays in swim and the search is repeated
// on a later call. The ladder goes into target_bench, where f_swim_up and f_swim_cancel look for
// it.
void cs_behavior::head_for_ladder() {
    const object ladder = nearest_child(sibling<cs_buoyancy>()->water_ref, self().position(),
                                        {"trigger_swimup1", "trigger_swimup2", "trigger_swimup3", "trigger_swimup4"});
    const object foot = ladder.child("trigger_spot");
    if (!foot) return;
    body()->target_bench = ladder;
    swim_target = foot.position();
    cs_chara::behavior = companion_behavior::swimup;
}

void cs_behavior::pick_swim_target() {
    constexpr float margin = 2;  // m from the area's edges
    const object water = sibling<cs_buoyancy>()->water_ref;
    const auto area = nearest_child(water, self().position(), {"swim_bounds", "swim_bounds2"}).get<collider>();
    if (!area) return;
    const bounds box = area->world_bounds();
    // An area from 0 to 10 along x gives targets from 2 to 8. Her own height is kept, so the
    // target asks for no diving.
    swim_target = vec3{random_float(box.low.x + margin, box.high.x - margin), self().position().y,
                       random_float(box.low.z + margin, box.high.z - margin)};
}

// She turns back to roaming if her target is lost, or if the player swims again while she is still
// more than 1 m off; nearer than that she finishes. Pool and river end in a climb, the sea in
// following once she no longer swims.
void cs_behavior::swim_up() {
    constexpr float at_ladder = 0.5f, at_shore = 1;  // m
    const bool swims = cs_chara::sit_state == posture::swimming;
    // With no target the distance is infinite, so neither test of arrival below can pass.
    const float left = swim_target ? level_distance(self(), *swim_target) : INFINITY;
    if (swims && (!swim_target || (cs_body::sit_state == posture::swimming && left > at_shore))) {
        swim_target.reset();
        cs_chara::behavior = companion_behavior::swim;
        return;
    }
    const std::string& water = sibling<cs_buoyancy>()->water_ref.name();
    if (is_any(water, "obj_pool", "obj_river") && left < at_ladder) {
        swim_target.reset();
        body()->f_swim_up_pre();
    } else if (water == "obj_sea" && left < at_shore && !swims) {
        swim_target.reset();
        cs_chara::behavior = companion_behavior::follow;
    }
}

void cs_behavior::wade_ashore() {
    constexpr float knee_deep = 0.5f;  // m
    if (body()->sea_level >= knee_deep) return wade_on(1);
    cs_chara::behavior = companion_behavior::follow;
    walk_to(cs_main::obj_player.position(), 2);
}

// The shore is taken to lie against world_forward, wherever she is. With no footing near the point
// 3 m that way, she gets no new walk.
void cs_behavior::wade_on(float stopping_distance) {
    const vec3 shoreward = self().position() - world_forward * 3.0f + self().up();
    if (const auto footing = nearest_walkable(shoreward, 2)) walk_to(*footing, stopping_distance);
}

void cs_behavior::steer_swimming() {
    constexpr float idle_push = 100, hurried_push = 350;  // N
    constexpr float turning_torque = 38;                  // N m
    constexpr float straight_enough = 5;                  // degrees
    if (!swim_target) return;
    const auto physical = sibling<rigid_body>();
    // Flattened, so the push never lifts her or presses her under.
    const vec3 way = normalized(flattened(*swim_target - self().position()));
    physical->add_force(way * (cs_chara::behavior == companion_behavior::swimup ? hurried_push : idle_push));

    const float off_course = signed_angle(flattened(self().forward()), way, world_up);
    // Nearly at rest, or less than 5 degrees off, she is not turned; without that margin she would
    // keep swinging across her course.
    if (length(flattened(physical->velocity())) <= 0.1f || std::abs(off_course) < straight_enough) return;
    // The torque has one size, and the angle lends only its sign: 30 degrees off to the negative
    // side gives -38 N m.
    physical->add_torque(self().up() * std::copysign(turning_torque, off_course));
}

}  // namespace talvik
