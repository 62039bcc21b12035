// A koi: it swims to a point of its pond, rests a while, and swims on.
#pragma once

#include "platform/scene/component.h"

namespace talvik {

class animator;
class rigid_body;

class cs_koi : public component {
public:
    static constexpr float swim_force = 5;                     // N toward its target
    static constexpr float arrived = 0.3f;                     // m
    static constexpr float margin = 1;                         // m kept from each side of the pond's bounds
    static constexpr float turn_ease = 0.75f;                  // 1/s
    static constexpr int shortest_rest = 5, longest_rest = 6;  // whole s between decisions

    routine f_swim_rand();
    // One decision: to rest, or to swim to a new point.
    void decide();

    vec3 swim_target;    // zero: none
    object swim_bounds;  // whose collider bounds the pond

private:
    void on_create() override;
    void on_step() override;
    void on_frame() override;
    void stop();

    ref<animator> motion;
    ref<rigid_body> body;
};

}  // namespace talvik
