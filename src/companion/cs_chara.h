#pragma once

#include <string>
#include <string_view>

#include "avatar/character/swimmer.h"
#include "platform/core/codec.h"
#include "platform/physics/listener.h"

namespace talvik {

// What the companion is about. `cs_behavior` carries out the ones that it knows; a scene that sets any other ends it.
enum class companion_behavior {
    follow,
    wait,         // where she stands, until the player comes back or moves on
    walktobench,  // to the seat that the player took
    walktospot,   // to `cs_chara::walk_spot`
    eat,
    swing,
    fw,  // in the Ferris wheel's cabin
    swim,
    swimup,   // to the ladder
    beachup,  // wading ashore
    tennis,
    baseball,
    ufo,  // left standing where a scene put her, beside the player or a machine
    date,
    hide,
    disable,
    none,
};
TALVIK_ENUM(companion_behavior, follow, wait, walktobench, walktospot, eat, swing, fw, swim, swimup, beachup, tennis,
            baseball, ufo, date, hide, disable, none);

// How the companion feels, which her face shows and her talk follows; at `kiss` she waits for one.
enum class companion_mood { std, hungry, angry, camera, overeat, kiss };
TALVIK_ENUM(companion_mood, std, hungry, angry, camera, overeat, kiss);

// The companion's body: the woman whom `cs_main::partner` names. A path agent walks her while she is free. Any change
// of posture that takes time is a scripted walk with an on-the-way posture, which `arrive` turns into the next one.
// `cs_behavior` decides when. Every level has this object, inactive while nobody accompanies the player.
class cs_chara : public swimmer, public physics_listener {
public:
    static inline companion_behavior behavior = companion_behavior::follow;
    static inline companion_mood mood = companion_mood::std;
    static inline posture sit_state = posture::free;
    static inline object walk_spot;  // where she is sent

    // The seats that she follows the player to.
    static constexpr std::string_view sit_array[] = {
        "trigger_swimring2", "trigger_dolphin", "trigger_bicycle", "trigger_swing", "trigger_saw",    "trigger_rc",
        "trigger_bench",     "trigger_fw",      "trigger_2desk",   "trigger_table", "trigger_2table", "trigger_horse"};
    static constexpr float bedtime = 15;  // the hour

    // ---- Set-up and the order of things: cs_chara.cpp

    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void on_frame() override;
    void on_step() override;
    void f_initialize();
    // Makes the body that of the present partner.
    void f_initialize_reset();
    void f_fix_height(bool instant);
    void f_rb_reset() override;

    // ---- The floor and warps: postures.cpp

    void f_ground_down();
    // Stands her on a spot at once, out of whatever she was doing.
    void f_spot_warp(object spot);
    // Into the Ferris wheel's cabin that the player rides, and out of it.
    void f_fw_warp();
    void f_fw_end();

    // ---- Seats and the bed: seating.cpp

    // Down or up, as her posture and the place allow.
    void f_sit();
    void f_bench_down();
    void f_bench_up();
    // To her right.
    void f_bench_move(float dist);
    void f_swing();
    void f_instant_sleep(object bed);

    // ---- Water: water.cpp

    void on_trigger_enter(object other) override;
    void on_trigger_stay(object other) override;
    // Toward the ladder in `target_bench`.
    void f_swim_up_pre();

    // ---- Where she looks: looks.cpp

    void on_after_animation() override;
    // "free", "head" or "sleep".
    void f_idle_begin(std::string_view dir);

    // ---- Mood: mood.cpp

    void on_contact(const contact& touch) override;
    void f_hit();

    // ---- At her desk: errands.cpp

    routine f_start_pc();

    // ---- Ball games: sports.cpp

    routine f_tennis_use(object ball, float force, vec3 dir);
    routine f_baseball_use(object ball);

private:
    posture& pose() override { return sit_state; }
    static bool shod();
    void notice_surroundings();
    void turn_to(object point);
    void open_door(object point);
    routine f_wait_door();

    // postures.cpp
    void follow_moving_seat();
    void arrive();
    void arrive_on_seat();
    void stand_free();

    // seating.cpp
    void give_up_seat();
    void sit_on(object seat);
    bool may_leave(object seat);
    void vacate(object seat);
    void level_ride();
    void lie_down();
    routine f_restore_sleep();

    // water.cpp
    void f_swim_down() override;
    routine f_swim_cancel() override;
    routine f_swim_up();

    // idling.cpp
    void idle_tick();
    void shift_along_bench();
    void eat_or_read();
    void take_held_back_bite();
    bool talked_with() const;
    void eat_at_table();
    void tend_held_item();
    routine f_ico_alert(item_value food);

    // looks.cpp
    void schedule_idle_look();
    void glance_on_date();
    void follow_camera_marker();

    // mood.cpp
    bool shows_own_mood() const;
    void feel();
    companion_mood choose_mood() const;
    void pose_for_mood();
    void show_mood_on_face();

    int mood_counter = 5;         // steps to the next update
    bool swing_stop = false;      // she gets off as soon as her ride hangs level
    bool cursor_track = false;    // her eyes follow the pointer, on a date
    bool bite_held_back = false;  // one came due in a talk, and is taken as it ends
    cooldown anim_cooldown;       // after a change of expression
    cooldown action_cooldown;     // after a stroke or a pitch
    running_routine saccades;
};

}  // namespace talvik
