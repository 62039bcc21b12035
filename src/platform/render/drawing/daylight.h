#pragma once

#include "platform/core/math.h"

namespace talvik {

// The light and the colours of the air, from the scene's sky and sun. White looks like `shade` where the sun does not
// reach, and like `shade + sun` where it does.
struct daylight {
    vec3 to_sun = world_up;
    vec3 sun;
    vec3 shade;
    vec3 zenith;
    vec3 horizon;  // also of fog
    vec3 clouds;
    float night = 0;     // 0..1
    float overcast = 0;  // 0..1
    float cloud_coverage = 0;
    float haze = 0;  // 1/m
    bool has_sky = false;
    bool shadows = false;
};

daylight scene_daylight();
// Even light from over the shoulder of a camera that is turned so.
daylight studio_light(quat camera_rotation);

}  // namespace talvik
