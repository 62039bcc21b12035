// What the animals of the town share: eyes that blink, and a tail that bends with their motion on top of its clip.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/object.h"

namespace talvik {

// The faces are children of the model, of which one shows at a time: open eyes, shut eyes and a happy face.
struct blinker {
    static constexpr int cycle = 251;  // physics steps from one blink to the next
    static constexpr int shut_after = 245;

    // One physics step. A sleeper keeps its eyes shut.
    void step(bool asleep = false);
    void show(object face) const;
    // After a hop the happy face stays until the next blink.
    void restart(object face);

    object open, shut;
    int blink_state = 0;  // 1 while the eyes are shut
    int blink_count = 0;
};

// The three bones of a tail, from its root.
struct tail_bones {
    static constexpr float bend_ease = 6, side_ease = 8;  // 1/s
    static constexpr float bend = -4, side = -5;          // degrees of each bone for each unit of bend

    void find(object model);
    // After animation: the smoothed values follow their targets and the bones turn on top of the clip.
    void bend_after_animation(float dt);

    std::array<object, 3> bones;
    float tail_x_target = 0, tail_x_current = 0;
    float tail_z_target = 0, tail_z_current = 0;
};

// The animal's own call, heard from where it is: "sfx/sfx_sq" or "sfx/sfx_bat".
void cry(object animal, std::string_view clip);

// A point in the ball of radius 1, evenly drawn.
vec3 random_in_ball();

}  // namespace talvik
