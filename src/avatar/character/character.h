#pragma once

#include <optional>

#include "avatar/character/cooldown.h"
#include "avatar/character/gait.h"
#include "avatar/character/gaze.h"
#include "avatar/character/seat_plans.h"
#include "avatar/character/walk_plan.h"
#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

class animator;
class audio_source;
class cs_buoyancy;
class capsule_collider;
class cs_clothes;
class cs_customize;
class nav_agent;
class rigid_body;

// What a body's ground probes and room tests can meet.
inline constexpr layer_mask player_mask =
    all_layers_but(layer::player, layer::companion, layer::blocker, layer::other_blocker);

// What the player, the companion and the townspeople do alike. Each keeps its own posture, which these steps read and
// change through `pose`, and decides in its own callbacks when to take which of them. Its object is built on
// templates/character.
class character : public component {
public:
    // Those on active objects.
    static std::vector<ref<character>> present();

    // ---- The physical body: character.cpp

    void f_enable_kinematic();
    void f_disable_kinematic();
    // Off whatever carried the body, upright, and back to free physics.
    void leave_carrier();
    void f_capsule_reset();
    vec3 hips() const { return hips_.position(); }
    // The name of what is in the hand, or "none".
    std::string held_name() const;
    // Whether the player and this body are talking: the player herself, or the one she talks with.
    bool in_talk() const;
    bool stands_free() { return pose() == posture::free; }

    // ---- The hands: character.cpp

    // What is held leaves a hand free for a gesture or a catch.
    virtual bool has_free_hand() const;
    // A wave, standing free or held by a scene.
    void f_hand();
    // Stoops for what lands at the feet.
    void f_catch();

    // ---- Scripted walks: walking.cpp

    void f_walkto_spot(vec3 position, quat rotation);
    // Sits down on the floor on arrival.
    void f_walkto_sit(vec3 position, quat rotation);

    // ---- Walks over the walkable mesh: strolling.cpp

    // Onto the mesh near where the body stands, or else near the player, with the path agent on. False, with the body
    // left where it was and the agent off, when neither has a walkable point near.
    bool f_navmesh_enable();

    // ---- Seats: seating.cpp

    // The seat in reach; with `occupied`, only if it is free.
    object f_check_bench(bool occupied);
    object f_check_occupied(object seat);

    // ---- Idle life: idle_life.cpp

    void f_idle_stop() { look.relax(); }
    routine f_idle_stop_delay(float delay);
    void f_hand_eat();
    // "heart", "bubble" and "zzz" are asked for in every step, and show about once a second. "chuu" always shows.
    void f_ico_spawn(std::string_view kind);

    object head_bone;
    object obj_h_dummy;  // the head marker, between the eyes
    ref<animator> animator_comp;
    ref<rigid_body> rb_comp;
    ref<cs_clothes> clothes;
    ref<cs_customize> appearance;
    ref<cs_buoyancy> buoyancy;
    ref<audio_source> audio_src;     // one-shots
    ref<audio_source> audio_fsteps;  // the loop of footsteps

    gaze look;
    int idle_counter = 90;  // steps to the next idle tick

    object target_bench;
    vec3 target_pos;  // of a scripted walk; zero when the counter only times a posture
    quat target_rot;
    int target_pos_counter = 0;  // steps left of it
    bool walk_minds_player = false;
    int walk_held_steps = 0;  // that it has waited for the player to step aside

    float bscale = 0;        // how much shorter than full height
    float shoes_offset = 0;  // m that soles raise the body
    float scale_offset = 0;  // m that a shorter body is raised, to reach a seat
    float sea_level = 0;     // m of water above the feet

protected:
    // The posture that this kind of body keeps, where its own callbacks and the others read it.
    virtual posture& pose() = 0;

    // Finds the parts, hangs the head marker and `head_block` on the head, and starts the idle clip.
    void assemble(std::string_view head_block, float eye_share);
    // After the body has been dressed.
    void adopt_proportions();
    void set_capsule(float radius, bool lying = false);
    void place_capsule();
    // Eases the two offsets toward what the posture needs. True if either changed.
    bool ease_height(posture pose, bool shod, bool instant);
    // Drag would make a fall look like floating.
    void boost_fall();
    void keep_moving(float drag);
    // Stops sideways motion, and once there is ground underfoot all motion: a frictionless body would slide off slopes.
    void stand_firm(float drag_in_air);

    // ---- Scripted walks: walking.cpp. A walk that is blocked ends with the body put on its target.

    void begin_walk(vec3 position, int steps);
    void begin_walk(vec3 position, quat rotation, int steps);
    // One step of it. True, once, when the body has arrived. `least_push` is the metres that a near target pulls like.
    // One that minds the player, and would end with this body standing in hers, waits, neither moved nor counted,
    // for her to step aside: made solid there, physics would shove her out. It waits some seconds at most, as she
    // may be waiting too; a companion who then stands in her steps back out of her.
    bool advance_walk(float least_push);
    // A change of posture on the spot, which `steps` later is over.
    void enter(posture next, std::string_view clip, int steps);
    // Down onto the floor and up from it, each a change of posture on the spot. Once down, the floor holds the body.
    void sit_on_floor();
    void settle_on_floor();
    void rise_from_floor();
    vec3 at_own_height(vec3 point) const { return {point.x, self().position().y, point.z}; }
    // The first of these offsets, along the body's axes, where it has room; else straight up.
    vec3 free_exit(std::span<const vec3> offsets, layer_mask obstacles) const;
    bool would_stand_in_player(vec3 target) const;

    // ---- Walks over the walkable mesh: strolling.cpp

    // Begins the first step at once.
    void follow_plan(std::vector<walk_step> steps);
    // One frame of the plan.
    walk_news stroll();
    // Leaves the rest of the plan, and the agent off.
    void drop_plan();
    bool strolling() const { return plan.current() != nullptr; }
    // Puts back a body that the path agent let drop, or threw up, by more than 1.5 m in one frame.
    void guard_height();

    walk_plan plan;
    float rem_y = 0;  // m, the height in the last frame

    // ---- Seats: seating.cpp

    // Starts the clip and the walk that take the body onto a seat, in the plan's entering posture. At a desk that walk
    // ends beside the chair, on the far side from the usual one where `far_side` says, and a second one takes it onto
    // the chair.
    void approach_seat(object seat, const seat_plan& plan, bool far_side = false);
    // The end of that walk: the body is held on `target_bench`, in its resting posture.
    void settle_on_seat();
    // Along a bench, to the right.
    void slide_along_seat(float dist);
    // A push off on a swing, of `impulse` N s, unless it swings high already.
    void push_swing(float impulse);
    // What any way off `seat` has to undo: a face at rest after lying back, a ride let swing, and a float lighter by
    // one rider, unless the body named `fellow` still sits on it.
    void leave_seat(object seat, std::string_view fellow);
    // Gets off a float or a bicycle on the first side with room, and off any other seat where the plan says, or on
    // the other side of a desk's chair where `far_side` says.
    void rise_from_seat(object seat, const seat_plan& plan, int steps, bool far_side = false);
    // Where that takes the body.
    vec3 exit_from(object seat, const seat_plan& plan, bool far_side = false) const;
    // To the millimetre, half a metre round the feet.
    bool floor_is_flat() const;
    void dress_for_bed();
    void dress_for_day();
    // Once the clip of getting up has played, a step off the edge of the bed. False if something else has taken the
    // body out of bed meanwhile.
    bool step_off_bed();

    // ---- Idle life: idle_life.cpp

    // Counts one step. True when the idle tick is due.
    bool idle_tick_due();
    // Looks and pauses take turns. True when a look should begin.
    bool next_idle_period(bool keep_pose = false);
    // Somewhere near straight ahead, with the eyes alone or with the head too.
    void glance_about(bool with_head);
    // One bite of what is in the hand, or its end. Gives the food as it was before a bite.
    std::optional<item_value> bite_held_food(item_value& held, float pose_time);
    void bite_at_table();
    void look_down_at_hands();
    // Until the food reaches the mouth, and then its sound.
    routine f_food_sfx(item_value food);
    void show_food_icon(const item_value& food);

    // ---- What moving sounds and looks like: footfall.cpp

    void sound_footsteps(gait pace, posture pose, bool shod);
    void sound_strokes(gait pace, posture pose);
    void splash(gait pace, posture pose);
    void emit_ripples(int count);

    cooldown sfx_cooldown, ps_cooldown;
    float lerp_time = 0;     // of a walk's last glide
    float posture_fade = 0;  // s of cross-fade into the clip of a change of posture
    // Where this body gets off a bicycle, along its axes, in order; and the other bodies that it must not step onto
    // from a float.
    std::span<const vec3> bicycle_exits;
    layer_mask others_afloat = 0;
    // On a body that finds its own way, which a walk to a spot or a change of posture takes off the mesh. The player
    // has none.
    ref<nav_agent> navmesh_comp;

private:
    void push_toward_target(float least_push);
    void begin_step();
    walk_news go_on(const walk_step& step);
    // Whether she has held the body up on this go for so long that it had best give it up. Call once a frame.
    bool held_too_long();
    void hold_begins();
    void forget_hold();
    walk_news turn_on(const walk_step& step);
    walk_news next_step();
    routine f_target_pos(vec3 position, object seat);
    // Takes the body onto a float or a ride on its way. Gives the posture on `seat` after `entering`.
    posture resting_on(object seat, posture entering);

    object hips_;
    ref<capsule_collider> capsule_;
    object pf_ground_splash;
    float caps_center = 0.8f;  // m
    int rb_lock_counter = 0;   // steps to the next ground probe
    int ico_spawn_counter = 0;
};

}  // namespace talvik
