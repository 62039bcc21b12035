// A squirrel that lives round its spawner: it wanders between the spawner's waypoints, or at random near it, and one
// without waypoints runs off towards the escape point when the player comes close. A water ball or a racket makes it
// squeak. Catching it is the ordinary pick-up on its child "trigger_obtain". It runs away from the player and across
// her view, and one in a pen steps out from behind her, so that she always sees it.
#pragma once

#include <optional>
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
    static constexpr float flight_reach = 8;     // m: how far ahead it looks for a way to run
    static constexpr float shortest_flight = 2;  // m: a way that ends nearer than this is no escape
    static constexpr float home_range = 6;  // m round its spawner, or the escape point's reach, where a flight ends
    static constexpr float underfoot = 1;   // m: nearer the player than this, a penned one is at her feet
    static constexpr float her_breadth = 0.55f;    // m each side of her middle that her body hides from the lens
    static constexpr float meeting_within = 2.5f;  // m: nearer than this, she has come up to a penned one
    static constexpr float parted_beyond = 4;      // m: farther than this, she has left it
    static constexpr float keep_apart = 0.6f;      // m between two penned ones, drawn larger than life, tails and all
    // s: caught up with, a stray holds still this long before it bolts again, as a startled one does: one who sees the
    // hand over it light up needs that long to press E.
    static constexpr float startled_for = 3;

    void f_hit();
    void f_random_pos();
    void f_wp_pos();
    void f_run_pos();
    routine f_check_player();
    // One flee check, as the routine makes it every second.
    void check_player_once();
    // A penned one's look at the player, twice a second: hidden behind her in the picture, or at her feet, it goes to
    // the waypoint that her view shows best.
    routine f_keep_in_view();
    void keep_in_view_once();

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
    void follow_flight();
    bool catch_reaches_her() const;
    bool spoken_for(vec3 point) const;
    void check_caught_up();
    std::optional<vec3> flight_goal() const;

    ref<nav_agent> agent;
    ref<animator> motion;
    bool met = false;       // the player has come up to it, and not yet left
    bool in_reach = false;  // she could catch it in the last step
    int still_steps = 0;    // physics steps that a startled stray has yet to hold still
};

}  // namespace talvik
