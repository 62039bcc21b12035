#pragma once

#include <string>
#include <string_view>

#include "appearance/body_rig.h"
#include "appearance/sighting.h"
#include "state/codes.h"

namespace talvik {

class cs_clothes;
class cs_npc;

// A face's own open eyes: the morph that opens them, in place of the shape of eye that a record names.
struct own_eyes {
    int instead_of = 0, morph = 0;  // no morph for a face without eyes of her own
};

// The face that a townsperson of that name wears, the same one each time; none before the faces are baked.
std::string_view townsperson_face(std::string_view name);

// One body's hair, eyes and height, its expression, and the corrections that fit the shared clips to it. The player and
// `cs_main::girls` take their look from their records; for a townsperson the fields below are the record.
class cs_customize : public component {
public:
    // ---- The look: cs_customize.cpp. Each setter stores what it applies, so that a screen can read the choice back.

    void f_initialize();
    void f_body_rebuild();
    void f_hair_rebuild();
    void f_hair_type(std::string_view id);
    void f_hair_color(std::string_view name);
    void f_eyes_type(int shape);
    // The shape of her face and its pictures; an unknown name gives the plain face.
    void f_face_type(std::string_view id);
    void f_eye_color(std::string_view name);
    void f_body_scale(float shortening);

    // ---- The face: expressions.cpp

    // An arm pose goes with some of them, if the body is free and its hand empty.
    void f_emotion(std::string_view id);
    // Back to the resting expression, at once or after about `counter` steps.
    void f_reset_emotion(int counter);
    bool reset_pending() const { return emotion_counter > 0; }
    // Moves the mouth for a line of `length` characters.
    void f_talk(int length);
    // Brings the kiss's arm pose back in a moment, after the hand was emptied.
    void f_restore_pose();

    // ---- After animation: pose_overlay.cpp, kiss_overlay.cpp

    void f_rot_reset();

    const body_rig& rig() const { return rig_; }
    // As the camera showed her in this frame, for the sway and drape that build on the pose.
    sighting seen() const { return seen_; }

    std::string hair = "medium";
    std::string hcolor = "brown";
    std::string eye_color = "blue";
    int eyes_default = morph::plain_eyes;
    std::string face;
    int mouth_default = 0;  // a morph, or 0 for the smile that the face has without one
    float bscale = 0;       // how much shorter than full height, 0..0.1
    std::string emotion_default = "std";

    std::string emotion_state = "std";
    std::string pose_shape = "none";
    int eyes_shape = morph::plain_eyes;
    int mouth_shape = 0;
    bool kiss_activated = false;  // set by the kiss; cleared here once the body has straightened
    vec3 default_scale;           // zero until set up
    object obj_hair;

private:
    void on_step() override;
    void on_after_animation() override;

    bool hand_empty() const;
    // posture_of her, with the townsperson kept.
    posture own_posture();
    // Her own eyes, as her face has them for the shape that she rests with.
    int own_eyes_shown() const;
    void show_face(int eyes, int mouth);
    // The irises, blush and brows of the expression shown, on her own face.
    void paint_expression();
    void show_arm_pose(std::string_view previous);
    std::string resting_expression() const;
    routine repeat_kiss_pose();
    void talk();
    void blink();
    void catch_up();

    void pose_far_townspeople_less_often();
    void lift_short_arms(posture pose, std::string_view seat);
    void part_legs_on_float(posture pose, std::string_view seat);
    void fit_to_bicycle(posture pose);
    void aim_water_gun();
    void bend_for_kiss();

    body_rig rig_;
    // Kept, rather than sought among the components in every frame.
    mutable ref<cs_clothes> clothes_;
    ref<cs_npc> townsperson_;
    own_eyes face_eyes_;
    sighting seen_ = sighting::near;
    int emotion_counter = 0;  // steps until the expression is reset
    int talk_time = 0;        // steps left of talking
    int talk_state = 0;       // place in the mouth's cycle
    int blink_count = 300;    // steps until the next blink has ended
    // Degrees.
    float hands_angle_current = 0;
    float legs_angle_current = 0;
    float wgun_current = 0;
};

}  // namespace talvik
