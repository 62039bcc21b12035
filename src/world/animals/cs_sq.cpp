#include "world/animals/cs_sq.h"

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "world/animals/cs_sq_spawn.h"
#include "world/waypoints.h"

namespace talvik {
namespace {

constexpr float walking_above = 0.1f;  // m/s
constexpr float tail_per_speed = 5, tail_most = 6;
constexpr float resting_wag = 0.5f, walking_wag = 1.5f;
constexpr int tail_layer = 1;
constexpr float no_player = 100;  // m

}  // namespace

TALVIK_COMPONENT(cs_sq) {
    FIELDS(behavior, walk_counter, sq_spawn, sq_escape);
    OPERATIONS(f_hit);
}

void cs_sq::on_create() {
    agent = sibling<nav_agent>();
    motion = self().get_in_children<animator>();
    if (const object spawner = self().parent()) {
        sq_spawn = spawner;
        if (const auto home = spawner.get<cs_sq_spawn>()) sq_escape = home->obj_escape;
        wp_array = waypoints_of(spawner);
    }
    tail.find(self());
    face.open = self().find_deep("eyes_open");
    face.shut = self().find_deep("eyes_shut");
    if (motion) {
        motion->play("Rig|Tail", tail_layer);
        motion->set_float("sqtail_speed", resting_wag);
    }
    if (wp_array.empty()) start(f_check_player());
}

void cs_sq::on_step() {
    if (--walk_counter <= 0) {
        walk_counter = random_int(shortest_wait, longest_wait + 1);
        wp_array.empty() ? f_random_pos() : f_wp_pos();
    }
    face.step();
    const vec3 velocity = agent ? agent->velocity() : vec3{};
    const float speed = length(vec3{velocity.x, 0, velocity.z});
    tail.tail_x_target = std::clamp(tail_per_speed * speed, 0.0f, tail_most);
    if (!motion) return;
    motion->play(speed > walking_above ? "Rig|Walk" : "Rig|Idle");
    motion->set_float("sqtail_speed", speed > walking_above ? walking_wag : resting_wag);
}

void cs_sq::on_after_animation() {
    tail.bend_after_animation(frame_time);
}

void cs_sq::go_near(vec3 point) {
    if (const auto found = nearest_walkable(point, wander_reach); found && agent) agent->set_destination(*found);
}

void cs_sq::f_random_pos() {
    if (!sq_spawn || behavior != "idle" || random_int(0, 2) != 1) return;
    go_near(sq_spawn.position() + random_in_ball() * wander_reach);
}

// The first waypoint is where the group stands, never a destination; a group of one has nowhere to go.
void cs_sq::f_wp_pos() {
    if (!sq_spawn || behavior != "idle" || random_int(0, 2) != 1 || wp_array.size() < 2) return;
    go_near(wp_array[static_cast<size_t>(random_int(1, static_cast<int>(wp_array.size())))].position());
}

// It runs for whichever of its home and the escape point lies farther from it.
void cs_sq::f_run_pos() {
    if (!sq_spawn) return;
    behavior = "run";
    const vec3 here = self().position();
    const bool away = sq_escape && distance(here, sq_escape.position()) > distance(here, sq_spawn.position());
    go_near((away ? sq_escape : sq_spawn).position() + random_in_ball() * wander_reach);
    if (agent) agent->speed = flight_speed;
}

routine cs_sq::f_check_player() {
    for (;;) {
        co_await seconds(1);
        check_player_once();
    }
}

void cs_sq::check_player_once() {
    const object player = cs_main::obj_player;
    const float away = player ? distance(self().position(), player.position()) : no_player;
    if (behavior == "idle") {
        if (away < flee_within && sq_escape) f_run_pos();
        return;
    }
    if (behavior != "run") return;
    const auto goal = agent ? agent->destination() : std::nullopt;
    const bool arrived = goal && distance(*goal, self().position()) < arrived_within;
    if (away <= safe_beyond && !arrived) return;
    behavior = "idle";
    if (agent) agent->speed = calm_speed;
}

void cs_sq::on_contact(const contact& touch) {
    if (touch.other.name() != "obj_wball" || touch.other.doomed() || behavior == "disable") return;
    touch.other.destroy();
    f_hit();
}

void cs_sq::f_hit() {
    cry(self(), "sfx/sfx_sq");
}

}  // namespace talvik
