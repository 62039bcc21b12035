#pragma once

#include "platform/core/codec.h"
#include "state/codes.h"

namespace talvik {

class animator;

// How a character is moving, as its legs should show it.
enum class gait { idle, walk, run, rotate };
TALVIK_ENUM(gait, idle, walk, run, rotate);

// In these postures the legs are at rest however the body moves.
constexpr bool rests_legs(posture pose) {
    return is_any(pose, posture::seated, posture::at_table, posture::riding, posture::on_floor, posture::catching,
                  posture::hiding);
}

// Sets the trigger that leads from the controller's present state to that gait.
void show_gait(animator& controller, gait wanted, posture pose);
// The feet keep pace with the ground, as far as that still looks like the same gait. `speed` is in m/s.
void match_stride(animator& controller, float speed);

}  // namespace talvik
