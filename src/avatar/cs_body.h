#pragma once

#include "avatar/character/swimmer.h"
#include "platform/physics/listener.h"

namespace talvik {

// Values of `cs_body::wgun`. Those above `lowered` are raised tools.
namespace tool_mode {
enum : int { refilling = -1, none, lowered, water_gun, racket, broom, watering_can, wand };
// That of a raised tool, as catalogues/needs.xml spells it; `none` for any other name.
int named(std::string_view name);
}  // namespace tool_mode

// The player's body: a capsule that the stick pushes about. A change of posture that takes time is a scripted walk
// with an on-the-way posture, which `arrive` turns into the next one. Each group below names its file in avatar/body/.
class cs_body : public swimmer, public physics_listener {
public:
    static inline posture sit_state = posture::free;
    static inline int wgun = tool_mode::none;
    static inline float kiss_angle = 0;  // degrees of head tilt
    static inline float kiss_angle_target = 0;
    static inline float kissp_angle = 0;  // degrees of the nod that goes with a kiss
    static inline float kissp_angle_target = 0;
    static inline bool swing_stop = false;  // the player wants to leave a ride that is still moving
    static inline object action_trigger;    // the interaction point in reach, as the scan finds it
    static inline object bench_spot;        // the player's seat
    // A ride that nobody may leave until it stops, such as the merry-go-round, or a wheel's cabin between platforms
    static inline object ride_under_way;
    // The use button's point was offered only for a part of its thing's front that she is turned toward, with nothing
    // else in reach: it is not kept as one that she faces.
    bool offered_by_front = false;

    // ---- Set-up and the order of things: life.cpp

    void on_create() override;
    void on_frame() override;
    void on_step() override;
    void on_after_animation() override;
    void f_initialize();
    void f_fix_height(bool instant);
    void f_rb_reset() override;
    void f_pillow_restore();

    // ---- Walking and running: locomotion.cpp

    // One press of a race button.
    void f_run();

    // ---- Sitting down: sitting.cpp

    // The sit button: down or up, as the posture and the place allow.
    void f_sit();
    // The use button of a seat's own point: that seat, wherever the point offers it from.
    void f_sit_on(object seat);
    // The seat that the sit button sits her on: the one in reach, or else one at her side.
    object seat_to_sit_on();
    void f_bench_down();
    void f_crawl_down();
    // To the right, as far as the bench goes.
    void f_bench_move(float dist);

    // ---- Getting up: rising.cpp

    void f_bench_up();
    void f_ground_up();
    void f_crawl_up();
    void f_fw_end();

    // ---- The bed: sleeping.cpp

    void f_begin_sleep();

    // ---- Rides: riding.cpp

    void f_horse();
    void f_swing();

    // ---- Water: swimming.cpp

    void on_trigger_enter(object other) override;
    void on_trigger_stay(object other) override;
    void f_swim_down() override;
    // Toward the ladder in `target_bench`.
    void f_swim_up_pre();

    // ---- Eating and idle looks: idling.cpp

    // "free", "head" or "sleep".
    void f_idle_begin(std::string_view dir);

    // ---- Tools: tools.cpp, tool_uses.cpp

    static bool tool_raised() { return wgun > tool_mode::lowered; }
    void f_wgun_switch();
    void f_wgun_activate();
    // At once, even in the middle of a use.
    void f_wgun_reset();
    // Whatever the raised tool does.
    void use_tool();
    void f_wgun_charge();

    // ---- Gestures and doors: gestures.cpp

    // A raised tool fills the hand.
    bool has_free_hand() const override;
    void f_ball_use();
    void f_door_open(object point);
    // Pencil on paper, at a desk.
    void f_hand_write();

    // The player pushes the stick, or holds a movement key.
    bool stick_deflected() const { return key_forward != 0 || key_rotate != 0; }
    // Below 0 as the stick walks her back toward the lens, as the keys steer by the camera.
    float stick_forward() const { return key_forward; }

    gait walk_state = gait::idle;
    float run_force = 0;  // the sprint's power in a race, 0..3

private:
    posture& pose() override { return sit_state; }
    // The world takes the stick: no screen is open.
    static bool at_play();
    static bool shod();
    void ease_kiss();
    void ease_kiss_nod();

    // locomotion.cpp
    void read_stick();
    bool stick_moves_body() const;
    ref<rigid_body> steered_body() const;
    void push_body(bool permitted);
    void sprint();
    void strafe();
    void steer_by_turning();
    void steer_by_direction();
    // The push, turned to pass what it meets.
    vec3 around_obstacles(vec3 move) const;
    void hold_back();
    gait choose_gait() const;

    // scan.cpp
    void scan_surroundings();

    // arrival.cpp
    void follow_moving_seat();
    void arrive();
    void arrive_on_seat();

    // sitting.cpp
    void rise_if_resting();
    void sit_on(object seat);
    void take_seat(object seat);
    bool floor_is_clear() const;
    void crawl_if_asked();

    // rising.cpp
    bool may_leave(object seat);
    void vacate(object seat);

    // sleeping.cpp
    bool lay_pillow_in(object bed);
    routine f_restore_sleep(object bed);

    // riding.cpp
    void mount_bicycle(object seat);
    void dismount_bicycle(object seat);
    void rescue_pillow_from(object seat);
    void pose_on_bicycle();
    void level_ride();
    void splash_round_ring();

    // swimming.cpp
    void let_go();
    routine f_swim_cancel() override;
    routine f_swim_up();

    // idling.cpp
    void idle_tick();
    void eat_at_table();
    void tend_held_item();
    routine f_ico_alert(item_value food);

    // tools.cpp, tool_uses.cpp
    void leave_tool_stance();
    void begin_use(std::string_view clip, float duration);
    object tool_part(std::string_view path) const;
    bool spend_water(int amount);
    object launch_water_ball(float impulse);
    void f_wgun_use();
    routine f_tennis_use();
    void strike();
    void f_wand_use();
    routine f_broom_use();
    routine f_wcan_use();
    routine f_wgun_charge_loop();

    float key_forward = 0, key_rotate = 0;  // the stick, -1..1
    bool sprinting = false;                 // run is asked for, with the stick at its rim
    float run_speed = 0;                    // factor on the push
    int run_wake = 0;                       // steps until `run_force` fades
    float kissp_lerp_time = 0;
    bool in_tool_stance = false;
    object raised_prop;
    cooldown action_cooldown;
    running_routine tool_use;
    object obj_wand_magic;
};

}  // namespace talvik
