// A squirrel that lives round its spawner: it wanders between the spawner's waypoints, or at random near it, and one
// without waypoints runs off towards the escape point when the player comes close. A water ball or a racket makes it
// squeak. Catching it is the ordinary pick-up on its child "trigger_obtain".
#pragma once

#include <string>
#include <vector>

#include "platform/physics/listener.h"
#include "platform/scene/component.h"
#include "world/animals/animal_face.h"

namespace talvik {

class animator;
class nav_agent;

class cs_sq : public component, public physics_listener {
public:
    static constexpr float flee_within = 5;     // m: nearer than this, an idle squirrel runs
    static constexpr float safe_beyond = 10;    // m: farther than this, a running one calms down
    static constexpr float arrived_within = 2;  // m from the end of its flight
    static constexpr float wander_reach = 5;    // m round the spawner
    static constexpr float calm_speed = 0.7f;   // m/s
    static constexpr float flight_speed = 2;    // m/s
    static constexpr int shortest_wait = 180;   // physics steps between wandering decisions
    static constexpr int longest_wait = 599;

    void f_hit();
    void f_random_pos();
    void f_wp_pos();
    void f_run_pos();
    routine f_check_player();
    // One flee check, as the routine makes it every second.
    void check_player_once();

    blinker face;
    tail_bones tail;
    std::vector<object> wp_array;
    object sq_spawn, sq_escape;
    int walk_counter = 10;
    std::string behavior = "idle";  // "run" while fleeing; "disable" lets water balls pass

private:
    void on_create() override;
    void on_step() override;
    void on_after_animation() override;
    void on_contact(const contact& touch) override;
    void go_near(vec3 point);

    ref<nav_agent> agent;
    ref<animator> motion;
};

}  // namespace talvik
