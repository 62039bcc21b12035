#pragma once

#include "platform/scene/object.h"

namespace talvik {

class nav_agent;
class rigid_body;

// How a body is moving, as the things that sway on it feel that.
struct body_motion {
    explicit body_motion(object body);
    // From the body's parts, found already; either may be missing.
    body_motion(object body, const rigid_body* physical, const nav_agent* agent);

    float forward_speed = 0;  // m/s
    float turn_rate = 0;      // rad/s to the right, at most 3 either way
};

// The parts of one body that tell how it moves, kept by what asks in every frame: seeking them among the body's
// components reads a line of each, which the picture has pushed out since the last frame. A part that is missing, or
// has gone, is sought again at each asking.
class body_motion_source {
public:
    body_motion_source() = default;
    explicit body_motion_source(object body) : body_(body) {}

    object body() const { return body_; }
    body_motion now();

private:
    object body_;
    ref<rigid_body> physical_;
    ref<nav_agent> agent_;
};

}  // namespace talvik
