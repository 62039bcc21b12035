// Walks over the walkable mesh by a plan, with the path agent: what townspeople do between their waypoints.
#include <limits>

#include "avatar/character/character.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float near_end = 1.5f;     // m: stuck this near, a body may as well stop where it is
constexpr float turn_share = 0.1f;   // of the rest of the turn, in each frame
constexpr float on_heading = 1;      // degrees
constexpr float fall_limit = 1.5f;   // m in one frame, which no walk explains
constexpr float held_near = 0.3f;    // m from where she was held up, within which she is held there still
constexpr float stood_still = 0.1f;  // m from where a go was given up, within which she and her holder still stand

// Where a body that has lost the mesh may take it up again: near itself, a little farther, or by the player.
constexpr float own_reach = 1.5f, farther_reach = 3, player_reach = 2;  // m

float to_hundredths(float metres) {
    return static_cast<float>(round_to_int(metres * 100)) / 100;
}

quat yaw_of(quat rotation) {
    return from_euler(0, to_euler(rotation).y, 0);
}

std::optional<vec3> footing_near(vec3 feet) {
    if (const auto found = nearest_walkable(feet, own_reach)) return found;
    if (const auto found = nearest_walkable(feet, farther_reach)) return found;
    if (!cs_main::obj_player) return std::nullopt;
    return nearest_walkable(cs_main::obj_player.position(), player_reach);
}

}  // namespace

bool character::f_navmesh_enable() {
    if (!navmesh_comp) return false;
    if (navmesh_comp->enabled && navmesh_comp->on_mesh()) return true;
    // A failed sample is no place to put anybody.
    navmesh_comp->enabled = false;
    const std::optional<vec3> footing = footing_near(self().position());
    if (!footing) return false;
    const float height = self().position().y;
    navmesh_comp->warp(*footing);
    self().set_position({footing->x, height, footing->z});
    navmesh_comp->enabled = true;
    return true;
}

void character::follow_plan(std::vector<walk_step> steps) {
    // A plan made again for the same point, as when the body stood still against her, is the same go.
    const walk_step* before = plan.current();
    const bool same_go = before && before->what == walk_step::kind::go && !steps.empty() &&
                         steps.front().what == walk_step::kind::go && steps.front().point == before->point;
    if (!same_go) forget_hold();
    plan.steps = std::move(steps);
    plan.at = 0;
    plan.nav_remember = 0;
    plan.gave_up = false;
    begin_step();
}

void character::drop_plan() {
    forget_hold();
    plan.steps.clear();
    plan.at = 0;
    if (navmesh_comp) navmesh_comp->enabled = false;
}

void character::begin_step() {
    const walk_step* step = plan.current();
    if (!step || step->what != walk_step::kind::go || !navmesh_comp) return;
    f_navmesh_enable();
    navmesh_comp->stopping_distance = step->stopping;
    navmesh_comp->speed = step->speed;
    navmesh_comp->set_destination(step->point);
    f_disable_kinematic();
}

walk_news character::stroll() {
    plan.nav_counter = (plan.nav_counter + 1) % walk_plan::check_every;
    const walk_step* step = plan.current();
    if (!step) return walk_news::none;
    return step->what == walk_step::kind::go ? go_on(*step) : turn_on(*step);
}

walk_news character::go_on(const walk_step& step) {
    const float left = to_hundredths(distance(self().position(), step.point));
    if (left < step.arrival) {
        f_enable_kinematic();
        if (navmesh_comp) navmesh_comp->enabled = false;
        return next_step();
    }
    // The player stands on the spot, and nobody walks her off it: this is as near as it comes.
    if (navmesh_comp && navmesh_comp->held_at_end() && left < near_end) {
        navmesh_comp->enabled = false;
        return next_step();
    }
    // Or she stands in the way, as in a doorway, for so long that the body goes on with what it was to do next.
    if (navmesh_comp && step.may_give_up && held_too_long()) {
        navmesh_comp->enabled = false;
        plan.gave_up = true;
        plan.gave_up_at = plan.holder ? std::optional{self().position()} : std::nullopt;
        plan.gave_up_to = plan.holder;
        plan.gave_up_holder_at = plan.holder_at;
        return next_step();
    }
    if (plan.nav_counter != walk_plan::check_every - 1 || !step.may_give_up) return walk_news::none;
    if (left < near_end && left == plan.nav_remember) {
        // Somebody stands on the spot: near enough.
        if (navmesh_comp) navmesh_comp->enabled = false;
        return next_step();
    }
    if (left != plan.nav_remember) {
        plan.nav_remember = left;
        return walk_news::none;
    }
    if (navmesh_comp) navmesh_comp->clear_destination();
    return walk_news::lost;
}

// The agent's own count of a hold starts again whenever it steps a little way round her and her body stops it again,
// as between two rows of desks, where it may swing round her and back for as long as she stands there: so the hold is
// also counted from where it began, for as long as the body stays near that spot, or near her while she stays put.
bool character::held_too_long() {
    const vec3 here = self().position();
    const int agent_frames = round_to_int(navmesh_comp->held_up_for() / frame_time);
    const auto near = [](vec3 a, vec3 b, float within) { return length(flattened(a - b)) <= within; };
    const auto still_held = [&] {
        if (!plan.held_at) return false;
        if (near(here, *plan.held_at, held_near)) return true;
        const object holder = plan.holder;
        return holder && near(holder.position(), plan.holder_at, held_near) &&
               near(here, holder.position(), body_reach(self(), navmesh_comp->radius) + plan.holder_reach + held_near);
    };
    // A go given up against the same body, from the same spot, leaves her with nothing to wait for.
    const object gave_up_to = plan.gave_up_to;
    if (plan.gave_up_at && !(near(here, *plan.gave_up_at, stood_still) && gave_up_to &&
                             near(gave_up_to.position(), plan.gave_up_holder_at, stood_still)))
        plan.gave_up_at.reset();
    if (still_held()) {
        plan.held_frames = std::max(plan.held_frames + 1, agent_frames);
    } else if (agent_frames > 0) {
        hold_begins();
        plan.held_frames = agent_frames;
    } else {
        forget_hold();
    }
    if (plan.gave_up_at && agent_frames > 0 && plan.holder == gave_up_to && !navmesh_comp->stepping_round())
        return true;
    return navmesh_comp->held_too_long() || static_cast<float>(plan.held_frames) * frame_time > nav_agent::longest_hold;
}

// The firm body that her own comes up against, of those near enough to stop her.
void character::hold_begins() {
    constexpr float touching_within = 0.1f;  // m between the two bodies
    const vec3 here = self().position();
    const float own = body_reach(self(), navmesh_comp->radius);
    forget_hold();
    plan.held_at = here;
    float nearest = std::numeric_limits<float>::max();
    for_each_live<nav_obstacle>([&](const nav_obstacle& other) {
        if (!other.firm) return;
        const float reach = body_reach(other.self(), other.radius);
        const float gap = length(flattened(other.self().position() - here)) - own - reach;
        if (gap > touching_within || gap >= nearest) return;
        nearest = gap;
        plan.holder = other.self();
        plan.holder_at = other.self().position();
        plan.holder_reach = reach;
    });
}

void character::forget_hold() {
    plan.held_at.reset();
    plan.held_frames = 0;
    plan.holder = {};
}

walk_news character::turn_on(const walk_step& step) {
    const quat heading = yaw_of(step.heading);
    if (angle_between(self().rotation(), heading) <= on_heading) return next_step();
    self().set_rotation(yaw_of(slerp(self().rotation(), heading, turn_share)));
    return walk_news::none;
}

walk_news character::next_step() {
    forget_hold();
    ++plan.at;
    const walk_step* step = plan.current();
    if (!step) return walk_news::done;
    begin_step();
    return step->what == walk_step::kind::face ? walk_news::turning : walk_news::none;
}

void character::guard_height() {
    const float height = self().position().y;
    if (navmesh_comp && navmesh_comp->enabled && std::abs(height - rem_y) > fall_limit) {
        self().set_position({self().position().x, rem_y, self().position().z});
        navmesh_comp->enabled = false;
        f_navmesh_enable();
    }
    rem_y = self().position().y;
}

}  // namespace talvik
