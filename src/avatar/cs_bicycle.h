#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace talvik {

class audio_source;
class wheel_collider;

// A bicycle that the stick steers and pedals while the player rides it.
class cs_bicycle : public component {
public:
    void on_create() override;
    void on_frame() override;

    void f_activate(float bscale);
    void f_deactivate();
    // Both take the stick, -1..1.
    void f_steer(float value);
    void f_ride(float value);
    // Turns the crank to a phase of the rider's legs, 0..1.
    void f_pedals(float anim_time);
    float rpm() const;

    std::vector<ref<wheel_collider>> wheelColliders;  // first the steered one; the third and fourth are at the rear
    std::vector<object> wheelMeshes;                  // in the same order; may be fewer
    bool frontWheelDrive = true;
    bool rearWheelDrive = true;
    float max_steer = 35;  // degrees
    float max_speed = 10;  // N m of motor torque

    object pedal_axis, pedal_left, pedal_right;
    object pedal_bone_left, pedal_bone_right;  // go with the rider's feet
    object rig_bicycle;                        // and belong here otherwise
    object steeringWheelMesh, seat, centerOfMass;
    object footl_bone, footr_bone;  // the rider's, set before `f_activate`

    bool active = false;
    float steer_angle = 0;  // degrees

private:
    void set_ridden(bool ridden);
    void sound_rolling();

    vec3 pedal_left_pos, pedal_right_pos;
    ref<audio_source> audio_src;
};

}  // namespace talvik
