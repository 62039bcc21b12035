/*
 * Swings a bell rope through a fading series of half-swings and spreads its angle over four links.
 * A ring sets the first aim and the count of half-swings left; fixed steps then move the angle,
 * while frames only show it. `rope_swing` is the switch they share: both run while it is above
 * zero, and it drops to zero only once the rope has settled.
 */
#include "world/props/bell.h"

#include <cmath>

#include "avatar/cs_body.h"
#include "platform/scene/declare.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

namespace talvik {

TALVIK_COMPONENT(cs_rope) {
    FIELDS(link0, link1, link2, link3, rope_angle_target, rope_angle, rope_swing, swing_full, rope_steps, rope_speed);
    OPERATIONS(f_rope_start);
}

// With five half-swings to a ring, the first three must end before another is accepted. That one
// snaps the angle back to 0.
bool cs_rope::f_rope_start() {
    constexpr int still_swinging = 2;  // half-swings left above which a ring is refused
    if (rope_swing > still_swinging) return false;
    if (const auto sound = sibling<audio_source>()) sound->play();
    rope_angle_target = first_swing;
    rope_angle = 0;
    rope_swing = rope_steps;
    swing_full = std::abs(first_swing);
    return true;
}

void cs_rope::on_step() {
    if (rope_swing <= 0) return;
    if (rope_angle_target != 0) {
        swing_on();
    } else {
        settle();
    }
}

void cs_rope::swing_on() {
    constexpr float unknown_speed = 0.1f;  // for a swing of no length
    const float speed =
        swing_full == 0 ? unknown_speed : speed_curve(std::abs(rope_angle - rope_angle_target) / swing_full);
    // The count left scales the speed too: the first step from 0 towards -8 moves 1 * 0.1 * 5 =
    // 0.5 degrees.
    const float move = speed * rope_speed * static_cast<float>(rope_swing);
    const bool outward = rope_angle_target < 0;
    if (outward && rope_angle > rope_angle_target) rope_angle = std::max(rope_angle_target, rope_angle - move);
    if (!outward && rope_angle < rope_angle_target) rope_angle = std::min(rope_angle_target, rope_angle + move);
    if (outward ? rope_angle > rope_angle_target : rope_angle < rope_angle_target) return;
    // The clamps above land exactly on the aim. By default the ends are -8, 5.33, -3.56, 2.37 and
    // -1.58; after the last, an aim of 0 hands over to settle().
    if (rope_swing > 1) {
        --rope_swing;
        const float next = rope_angle_target / swing_ratio;
        swing_full = std::abs(rope_angle_target) + std::abs(next);
        rope_angle_target = next;
    } else {
        swing_full = std::abs(rope_angle_target);
        rope_angle_target = 0;
    }
}

void cs_rope::settle() {
    constexpr float at_rest = 0.001f;  // degrees
    if (std::abs(rope_angle) > at_rest) {
        rope_angle -= rope_angle * settle_share;
        return;
    }
    // on_frame() does nothing at 0, so the links are straightened here.
    rope_swing = 0;
    rope_angle_target = rope_angle = 0;
    for (const object link : {link0, link1, link2, link3}) {
        if (link) link.set_local_euler({});
    }
}

// The top link turns least: the rope hangs from it, and the lower ones carry its swing further.
void cs_rope::on_frame() {
    if (rope_swing <= 0) return;
    const std::pair<object, float> bends[] = {{link0, 1.5f}, {link1, 1.25f}, {link2, 1.25f}, {link3, 1}};
    for (const auto& [link, divisor] : bends) {
        if (link) link.set_local_euler({0, 0, rope_angle / divisor});
    }
}

namespace {

// The player takes the rope in her hand and rings the bell.
void ring_bell(cs_action&) {
    const auto rope = find_object("obj_suzu").get<cs_rope>();
    if (!rope) return;
    // Called whether or not the rope then accepts the ring.
    if (const auto body = cs_main::body()) body->f_hand();
    rope->f_rope_start();
}

}  // namespace

TALVIK_ACTIVITY(bell) {
    activity.uses = {{"suzu", ring_bell}};
}

}  // namespace talvik
