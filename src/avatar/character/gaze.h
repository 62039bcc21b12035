#pragma once

#include "platform/scene/routine.h"

namespace talvik {

class mesh_renderer;

// What holds a character's head, other than something to look at.
enum class head_pose { none, glance, fixed };

// The turn of a character's head, chest and eyes, added to the animated pose in every frame. The owner calls `aim`,
// overrides the targets where it has a reason to, and then calls `apply`. Turns are Euler angles in degrees.
class gaze {
public:
    // `eye_share` is the degrees beyond the head's reach that would move the irises by a whole picture.
    void attach(object body, object head_marker, float eye_share);

    void aim();
    // Without `turn_bones` the head and chest keep their animated pose: it was not posed afresh in this frame.
    void apply(bool turn_bones = true);

    // An idle look. The eyes go along, and so does the chest if asked.
    void glance(vec3 turn, bool with_chest);
    // A sleeper's head lolls a little.
    void doze(float pitch = 0);
    // Over food or a book, until `relax`.
    void hold_head(float pitch);
    void relax();
    void lose_target();
    // The eyes' small jumps, for as long as the owner lives.
    routine f_saccade();

    object obj_look_target;
    bool look_target_lock = false;  // the target has been taken, and is followed a little farther round
    bool eyes_follow = true;        // where the head cannot turn any farther
    head_pose idle_state = head_pose::none;
    vec3 head_rot_target, chest_rot_target;
    vec3 head_rot_current, chest_rot_current;

private:
    void follow_target();
    void move_eyes();

    object body_, marker_, head_, chest_;
    ref<mesh_renderer> face_;
    float eye_share_ = 100;
    float target_yaw_ = 0;  // before the head's limit
    vec2 eye_target_, eye_current_, saccade_target_, saccade_current_;
};

// How far `point` lies to the right of where `body` faces, seen from `eye`: -180..180 degrees.
float bearing(object body, vec3 eye, vec3 point);

}  // namespace talvik
