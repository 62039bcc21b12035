/*
 * Turns the stick into steering and motor torque on the wheel colliders, and makes the visible
 * wheels, handlebar and pedals follow. It reads input only between `f_activate` and
 * `f_deactivate`, which hand the pedal bones to the rider's feet and take them back. `set_ridden`
 * makes the changes common to getting on and off.
 */
#include "avatar/cs_bicycle.h"

#include "avatar/putting_down.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/layers.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float steer_rate = 15;      // 1/s
constexpr float fork_rake = -19;      // degrees
constexpr float saddle_drop = 0.4f;   // m for each unit of `bscale`
constexpr float riding_drag = 0.55f;  // 1/s
constexpr float parked_drag = 20;     // 1/s; it must not roll away from somebody who walks up to it

}  // namespace

TALVIK_COMPONENT(cs_bicycle) {
    FIELDS(wheelColliders, wheelMeshes, frontWheelDrive, rearWheelDrive, max_steer, max_speed, pedal_axis, pedal_left,
           pedal_right, pedal_bone_left, pedal_bone_right, rig_bicycle, steeringWheelMesh, seat, centerOfMass,
           steer_angle);
}

void cs_bicycle::on_create() {
    audio_src = sibling<audio_source>();
    if (const auto body = sibling<rigid_body>(); body && centerOfMass)
        body->set_center_of_mass(centerOfMass.local_position());
    sibling<rigid_body>()->drag = parked_drag;
    // The places to which `f_deactivate` returns the bones, so they are read before a rider's feet
    // first carry them off.
    pedal_left_pos = pedal_bone_left.local_position();
    pedal_right_pos = pedal_bone_right.local_position();
}

void cs_bicycle::on_frame() {
    if (!active) return;
    f_steer(input::axis("Horizontal"));
    f_ride(input::axis("Vertical"));
    sound_rolling();
}

void cs_bicycle::f_activate(float bscale) {
    set_ridden(true);
    pedal_bone_left.set_parent(footl_bone);
    pedal_bone_right.set_parent(footr_bone);
    seat.set_local_position({0, -saddle_drop * bscale, 0});
}

void cs_bicycle::f_deactivate() {
    for (const auto& [bone, rest] : {std::pair{pedal_bone_left, pedal_left_pos}, {pedal_bone_right, pedal_right_pos}}) {
        bone.set_parent(rig_bicycle);
        bone.set_local_position(rest);
    }
    set_ridden(false);
    f_steer(0);
    // The colliders keep their last torque, and `on_frame` no longer sets it once `active` is
    // false.
    f_ride(0);
    seat.set_local_position({});
}

void cs_bicycle::set_ridden(bool ridden) {
    active = ridden;
    sibling<rigid_body>()->drag = ridden ? riding_drag : parked_drag;
    ignore_layer_pair(layer::seats, layer::wheels, !ridden);
    f_pedals(0);
    hold_update();
    if (audio_src) audio_src->stop();
}

void cs_bicycle::f_steer(float value) {
    constexpr float degrees_per_second_at_one_rpm = 6;
    // Covers a share of the angle left: at 60 frames a second a quarter, so full stick from
    // straight ahead gives 8.75 degrees, then about 15.3.
    steer_angle = lerp(steer_angle, max_steer * value, steer_rate * frame_time);
    if (!wheelColliders.empty()) wheelColliders.front()->steer_angle = steer_angle;
    // One turn a minute is 360 degrees in 60 s, hence the 6. All the wheels roll at the first
    // collider's rate.
    for (const object wheel : wheelMeshes) wheel.turn({rpm() * degrees_per_second_at_one_rpm * frame_time, 0, 0});
    // The order matters: the steering turn comes after the rake in the product, so it goes about
    // the tilted fork and not the bicycle's upright axis.
    steeringWheelMesh.set_rotation(self().rotation() * from_euler(fork_rake, 0, 0) * from_euler(0, steer_angle, 0));
}

void cs_bicycle::f_ride(float value) {
    for (size_t i = 0; i < wheelColliders.size(); ++i) {
        // The second collider is never driven. With four wheels and both drives on, full stick
        // puts 10 N m on each of the first, third and fourth.
        if (i == 0 ? frontWheelDrive : i >= 2 && rearWheelDrive) wheelColliders[i]->motor_torque = max_speed * value;
    }
}

void cs_bicycle::f_pedals(float anim_time) {
    pedal_axis.set_local_euler({anim_time * 360 + 180, 0, 0});
    // Set after the crank has turned, so that the pedals stay level with the bicycle at every
    // phase. The bones below take their angle from the crank instead.
    pedal_left.set_rotation(self().rotation());
    pedal_right.set_rotation(self().rotation());
    pedal_bone_left.set_rotation(pedal_axis.rotation() * from_euler(-180, 0, 90));
    pedal_bone_right.set_rotation(pedal_axis.rotation() * from_euler(-90, 0, -90));
}

float cs_bicycle::rpm() const {
    return wheelColliders.empty() ? 0 : wheelColliders.front()->rpm();
}

void cs_bicycle::sound_rolling() {
    constexpr float slowest = 0.1f, loudest = 5;  // m/s
    if (!audio_src) return;
    const float speed = length(sibling<rigid_body>()->velocity());
    audio_src->volume = clamp01(speed / loudest);
    // Acts only when the sound's state must change, so a sound already playing is not started
    // again each frame. At 2 m/s the volume is 0.4.
    if (audio_src->playing() != (speed > slowest)) speed > slowest ? audio_src->play() : audio_src->stop();
}

}  // namespace talvik
