#pragma once

#include <string>
#include <string_view>

#include "avatar/character/character.h"
#include "platform/core/codec.h"
#include "platform/physics/listener.h"
#include "state/records.h"

namespace talvik {

class cs_customize;
class cs_walk;

// How a townsperson spends the day: `teacher0` stands with folded arms, and so do the lecturers `teacher1` (in class)
// and `teacher2` (on the sports ground); `sit` is on a bench, and `desk`, `deck` and `swimring` are on those. The
// walkers go along their route `obj_wp`: a `visitor` in shuffled order, a `school` pupil from `start_wp`, a `route`
// round and round. A `customer` walks to her cafe table, orders, eats and leaves; the `waitress` brings the dishes.
// A `patrol` guard walks her circuit with pauses and stops a kiss in public. `disable` leaves her just as she was put.
enum class npc_behavior {
    disable,
    stand,
    teacher0,
    teacher1,
    teacher2,
    sit,
    desk,
    deck,
    swimring,
    visitor,
    school,
    route,
    customer,
    waitress,
    patrol
};
TALVIK_ENUM(npc_behavior, disable, stand, teacher0, teacher1, teacher2, sit, desk, deck, swimring, visitor, school,
            route, customer, waitress, patrol);

// What she is about meanwhile: walking to a waypoint and turning there, waiting, sliding onto a desk's chair or off it,
// studying there, in a talk, parked while another routine has her, or a sleeper's dozing and waking in turn; a cafe
// guest waiting for her dish, and the waitress on her way with one or back from a table. A guard walks her circuit
// (`patrol`), runs after the player (`chase`) and walks back after a fine (`cooldown`).
enum class npc_sub_behavior {
    wait,
    walk,
    rotate,
    move,
    study,
    npctalk,
    disable,
    sleep,
    sleepy,
    order,
    serve,
    returning,
    patrol,
    cooldown,
    chase
};
TALVIK_ENUM(npc_sub_behavior, wait, walk, rotate, move, study, npctalk, disable, sleep, sleepy, order, serve, returning,
            patrol, cooldown, chase);

// Somebody who lives in a level: a townsperson, or with a `cs_ref` one of the named students. She keeps her place,
// looks about, snacks or dozes, and answers the player. Whoever makes one sets her fields before activating her.
class cs_npc : public character, public physics_listener {
public:
    static inline object npc_spot;  // the head marker of whoever speaks the next line

    // ---- Her place, and meeting the player: cs_npc.cpp

    void on_create() override;
    void on_contact(const contact& touch) override;
    void f_initialize();
    void f_fix_height();
    // A talk begins, and ends. In between she may turn on the spot.
    void f_npc_disable();
    routine f_npc_restore();
    // She has agreed to come along, and the companion's body takes her place.
    void f_npc_chara();
    void f_hit();

    // ---- Walking her route, and what she does at its waypoints: npc_routes.cpp

    void on_frame() override;
    // To the waypoint `next_wp`, or what she does there when she is already there.
    void f_visitor_nextwp(bool run);
    // A new route, from its first waypoint.
    void f_assignwp(object new_wp);
    // Home by her route's last waypoints, `delay` s from now; off her seat first.
    routine f_returnwp(int delay);
    // In place, keeping the last one last.
    static void f_array_shuffle(std::vector<object>& waypoints);

    // ---- A guard's circuit, her watch, the chase and the fine: guards.cpp

    // A pause where she is, of 15 to 59 s.
    void f_patrol_stopwp();
    routine f_patrol_start(float delay);
    // Every frame of her circuit.
    void f_patrol_nextwp();
    // Once a second: a kiss in her sight.
    void f_check_chase();
    void f_chase_begin();
    routine f_arrest();
    routine f_penalty();
    // Lets the player go without a fine.
    void f_chase_cancel();
    // A player who has got away, out of her sight for a while, is let go, and so is one after a long chase.
    routine f_chase_give_up();

    // ---- Sitting down at a desk and getting up: npc_seats.cpp

    // The free desk within reach, if any.
    object desk_in_reach();
    void f_bench_down();
    // Onto that desk's chair, from beside it on the usual side or on the far one.
    void sit_down_at(object seat, bool far_side);
    // Up from the desk, and home.
    void f_bench_up();

    // ---- A guest of the cafe, and its waitress: npc_cafe.cpp

    // A line of the key in her speech bubble.
    void f_say(std::string_view key);
    // At a waypoint of the cafe's route: her table, or the way out.
    routine f_customer_stopwp();
    routine f_cafe_order();
    // The waitress takes the dish `id` to the table of the seat `bench`.
    void f_serve_start(const std::string& id, object bench);
    routine f_serve_food();
    void f_serve_return();
    void f_serve_stop();
    // The dish that the screen of her table waits for: "0" for none, or for anyone but a seated guest.
    std::string open_order() const;

    std::string request_food = "0";  // the dish that a guest ordered
    std::string serve_food = "0";    // the dish that the waitress carries
    object serve_bench;              // the seat of the table that she serves
    bool job_guest = false;          // came during the cafe job, and counts in its tally
    // A guest who came during the cafe job, while it runs: the player took her order on, and its lapse costs the job.
    bool of_the_job() const;

    // ---- Looking about, eating and dozing: npc_idling.cpp

    void on_step() override;
    void on_after_animation() override;
    // "sleep" or "free".
    void f_idle_begin(std::string_view dir);
    void f_idle_stop();

    npc_behavior behavior = npc_behavior::disable;
    npc_sub_behavior sub_behavior = npc_sub_behavior::wait;
    std::string npc_name = "noname";
    // A visitor's, in a cardigan: a track jacket over a skirt, with a rucksack, read as a pupil's games kit.
    outfit_array clothes_array{"11008", "10007", "0", "72006", "80001", "60004", "0", "0", "90009", "0", "0", "0"};
    float sight_dist = 5;  // m within which she looks at the player
    posture sit_state = posture::free;

    object obj_wp;                         // her route: its child "all_wp" holds the waypoints in order
    std::vector<object> wp_array;          // the route's waypoints, shuffled for a visitor
    std::optional<float> yaw_before_talk;  // degrees: the waitress at her place turns back to it after a talk
    int next_wp = 0;                       // the waypoint she walks to
    int start_wp = 0;                      // where a `school` pupil starts
    int npc_wp_id = 0;                     // a named pupil's own waypoint: her place in the roster
    vec3 navmesh_dest;                     // of the walk under way
    bool navmesh_activate = true;          // a walker who leaves this off keeps her place

    // Of a guest's route: the first of its ways out, after the places before the tables.
    int first_way_out() const;

private:
    posture& pose() override { return sit_state; }
    ref<cs_customize> look_of_body_;  // kept, rather than sought among the components in every frame
    ref<cs_walk> legs_;               // likewise
    void adopt(const gstats& record);
    void take_place();
    void rest_face(std::string_view expression);

    bool drowsy() const { return sit_state == posture::on_deck_chair || sub_behavior == npc_sub_behavior::sleep; }
    routine f_check_player();
    void snack();
    void wake_up();
    void doze_off();
    void turn_to_player();

    bool stands_fixed() const {
        return is_any(behavior, npc_behavior::teacher0, npc_behavior::teacher1, npc_behavior::teacher2);
    }
    bool walks() const {
        return is_any(behavior, npc_behavior::visitor, npc_behavior::school, npc_behavior::route,
                      npc_behavior::customer);
    }
    // npc_cafe.cpp
    void set_up_waitress();
    void waitress_frame();
    void face_while_waiting();
    // One bite of the dish on her table, if it is time. True if she took one.
    bool eat_at_table();
    void leave_table();
    // The chair of the table that she was sent to, with nobody on it.
    bool own_chair_free() const;
    object own_chair() const;
    // Where the player stands, so that nobody walks her out of the way: the spot beside a chair where a guest steps up
    // to it, or off it.
    static bool player_stands_at(vec3 spot);
    // Beside her own chair on its far side, where she goes round to when the player stands at the usual one.
    std::optional<vec3> far_side_of(object seat) const;
    void start_route();
    void stand_fixed();
    void stop_at_waypoint();
    object waypoint() const;
    vec3 place_at(object target) const;
    routine f_visitor_stopwp();
    void advance(bool run);
    routine f_take_photo();
    routine f_npc_shop(std::string wp_name);
    routine f_npc_clothes(std::string wp_name);
    void f_npc_study();
    // Short of her desk, with somebody in her way: another free desk that she can get to, or her own once let by.
    routine f_seek_desk();
    int free_desk_in_reach(int own) const;
    routine f_pray();
    void keep_hours();
    void become_guard();
    void start_guard();
    void chase_step();
    void walk_towards(vec3 point, float speed);
    object arrest_spot() const;
    routine f_open_door();
    // Opens every closed or closing door within reach, once.
    void open_doors_near();
    void show_seat_marker(bool shown) const;
    void sound_steps();
    void arrive();
    // What she goes on with, now or once a talk is over.
    void settle_state(npc_sub_behavior state);

    running_routine stop_routine;  // one at a time, or a short talk would have her buy twice
    running_routine give_up;       // of the chase under way, or an old one would end the next chase early
    vec3 runaway_ashore;           // where the runaway last stood on dry ground, where the guard waits for a swimmer
    bool homeward = false;         // going home, once whatever holds her lets her
    int blocked_tries = 0;         // a guest's walks up to her chair with somebody in the way
    bool from_far_side = false;    // a guest on her way round to the far side of her chair, or sitting down from it

    npc_sub_behavior sub_behavior_rem = npc_sub_behavior::wait;  // what a talk interrupted
};

}  // namespace talvik
