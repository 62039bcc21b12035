// The shrine's bell rope, "obj_suzu". Rung by a visitor's hand, it swings out, back a little less far each time, and
// settles; the rope's links bend more the lower they hang.
#pragma once

#include <algorithm>
#include "platform/audio/audio.h"

#include "platform/scene/component.h"

namespace talvik {

class cs_rope : public component {
public:
    static constexpr float first_swing = -8;      // degrees
    static constexpr float swing_ratio = -1.5f;   // each half-swing's end is the last one's divided by this
    static constexpr float settle_share = 0.05f;  // of the angle, each step once the swings are done
    // The speed never falls below this share of its top, or the rope would only ever approach each end of a swing.
    static constexpr float least_speed = 0.25f;

    // Refused while the first swings are still under way; a later ring starts the swing over.
    bool f_rope_start();

    object link0, link1, link2, link3;  // from the top, where it hangs, down
    float rope_angle_target = 0;        // degrees
    float rope_angle = 0;
    int rope_swing = 0;  // half-swings left; 0 at rest
    float swing_full = 0;
    int rope_steps = 5;       // half-swings to a ring
    float rope_speed = 0.1f;  // degrees per step, for each half-swing left

private:
    void on_step() override;
    void on_frame() override;
    void swing_on();
    void settle();
    // Its speed as a share of its top, from the share of the half-swing still to go.
    static float speed_curve(float to_go) { return std::max(least_speed, to_go); }
};

}  // namespace talvik
