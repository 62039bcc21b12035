#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace talvik {

class cs_chara;
class nav_agent;

// The companion's will. A few times a second it looks at `cs_chara::behavior`, at the player and at the player's seat,
// and then steers her path agent, seats her, stands her up or changes the behaviour. Her body, `cs_chara`, does the
// rest. Behaviours that it does not know ("date", "ufo", "disable", "none") belong to a scene, which ends them.
class cs_behavior : public component {
public:
    // Puts her on the walkable mesh, near the player if there is none where she is, and switches her agent on.
    void f_navmesh_enable();
    void f_navmesh_enable_delay();
    // At home, sends her to the table, the bed, the desk or the chair.
    void f_check_apartment();
    void f_swim_rand() { swim_target.reset(); }
    // A few steps towards the beach, which lies at -Z.
    void wade_on(float stopping_distance);
    void f_tennis_check();
    // Where she runs to meet a ball at `ball`, going `ball_speed` along Z, on the court of the net at `net`.
    static vec3 tennis_chase_point(vec3 net, vec3 ball, float ball_speed, float height);
    void f_baseball_check();

    enum class pitching { waiting, fetching, returning };

    float follow_dist = 5;  // m beyond which she goes after the player
    std::optional<vec3> swim_target;
    bool baseball_cooldown = false;  // from her decision to pitch until the ball leaves her hand
    pitching baseball_search = pitching::waiting;

private:
    static constexpr float walking_speed = 2.5f, running_speed = 6, sprinting_speed = 10;  // m/s
    static constexpr float tennis_yaw = 180, baseball_yaw = 45;                            // degrees

    // ---- The loop, and walking: cs_behavior.cpp

    void on_step() override;
    void decide();
    bool pause_for_talk();
    routine f_navmesh_en_delay();
    ref<cs_chara> body() const;
    ref<nav_agent> agent() const;
    float player_distance() const;
    void walk_to(vec3 point, float stopping_distance);
    // At a pace that suits the distance, and all the way. False when she has come as near as the mesh allows.
    bool approach(vec3 point);
    // Whether the player has held her up on her way for so long that she gave the errand up, and follows her.
    bool held_too_long();

    // ---- Keeping the player company: following.cpp

    void follow();
    bool give_way();
    void keep_up();
    bool wants_to_get_up() const;
    void mirror_player_posture();
    void pose_for_selfie();
    void walk_to_bench();
    void keep_swinging();
    void leave_empty_cabin();

    // ---- Places of her own: errands.cpp

    void walk_to_spot();
    void arrive_at(object spot);

    // ---- In the water: swimming.cpp

    void swim();
    void head_for_ladder();
    void pick_swim_target();
    void swim_up();
    void wade_ashore();
    void steer_swimming();

    // ---- Ball games: sports.cpp

    void play_tennis();
    void play_baseball();
    routine pitch();
    void face(float yaw);
    void halt();
    void chase(vec3 point);

    int action_counter = 60;      // steps until the next decision
    bool stepping_aside = false;  // out of the player's way, and not to be stopped there by keeping up
    object tennis_net, tennis_ball;
    object baseball_ref, baseball_ball;
    vec3 baseball_pos;  // where she pitches from
};

}  // namespace talvik
