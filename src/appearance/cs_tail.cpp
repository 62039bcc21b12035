/*
 * Poses a tail over its own wag clip. Creation finds the wearer above it, lists the tail's bones
 * and starts the clip; after each animation the wearer's motion sets the wag's speed and,
 * smoothed, a turn that every bone gets.
 */
#include "appearance/cs_tail.h"

#include "appearance/body_motion.h"
#include "appearance/cs_clothes.h"
#include "platform/animation/animator.h"
#include "platform/scene/declare.h"

namespace talvik {

TALVIK_COMPONENT(cs_tail) {
    type.order(10);
}

void cs_tail::on_create() {
    parent_body = self().get_in_parents<cs_clothes>()->self();
    motion_ = body_motion_source{parent_body};
    for (object bone = self().child("rig_tail/bone_tail"); bone; bone = bone.child(0)) bones_.push_back(bone);
    tail_animator = self().add<animator>([](animator& wag) { wag.set_controller("controllers/tail"); });
    tail_animator->play("rig_tail|Tail");
}

void cs_tail::on_after_animation() {
    constexpr float resting_wag = 0.35f, walking_wag = 0.7f;  // factors on the clip's speed
    constexpr float fastest = 6;                              // m/s; any faster lifts it no further
    const body_motion motion = motion_.now();
    const float speed = motion.forward_speed < 0.01f ? 0 : std::min(motion.forward_speed, fastest);
    tail_animator->set_float("tail_speed", speed > 0 ? walking_wag : resting_wag);
    tail_x_current = lerp(tail_x_current, speed, 6 * frame_time);
    tail_z_current = lerp(tail_z_current, motion.turn_rate, 8 * frame_time);
    // Each bone hangs from the one before, so the turns add up towards the tip: at a smoothed 6
    // m/s every bone gets -30 degrees.
    for (const object bone : bones_) bone.turn({-5 * tail_x_current, 0, -7 * tail_z_current});
}

}  // namespace talvik
