#pragma once

#include "platform/scene/object.h"

namespace talvik {

// How a body is moving, as the things that sway on it feel that.
struct body_motion {
    explicit body_motion(object body);

    float forward_speed = 0;  // m/s
    float turn_rate = 0;      // rad/s to the right, at most 3 either way
};

}  // namespace talvik
