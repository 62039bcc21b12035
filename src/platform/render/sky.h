#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The time of day and the weather: the sky's colours and clouds, and the light that the world stands in.
class sky : public component {
public:
    float hour = 11;               // 0..24
    float brightness = 1.5f;       // 1.5 is neutral
    float contrast = 1.5f;         // 1.5 is neutral; more deepens the blue
    float cloud_coverage = 0.3f;   // 0 is clear, 0.3 fair and 0.8 overcast
    float fogginess = 0;           // haze over sky and land; 0.4 in rain
    float ambient_multiplier = 1;  // on the light in daytime shade
};

// How dark the scene's sky is now: 0 by day, 1 at night, in between at dusk and dawn.
float night_now();

// Linear fog in the colour of the horizon.
struct fog_settings {
    bool enabled = true;
    float start = 500;  // m
    float end = 900;    // m
};
inline fog_settings fog;

// The fog that the next picture is drawn with: the horizon's colour, which everything fades to, a haze that thickens
// with distance, and the linear range in front of it. Where there is no fog, the haze and the range are 0.
struct fog_in_use {
    vec3 color{0};
    float haze = 0;   // 1/m
    float start = 0;  // m
    float end = 0;    // m
};
fog_in_use fog_now();

// The wind that sways materials with a `wind`, along its object's forward axis. A scene without one has strength 1.
class wind_zone : public component {
public:
    float strength = 1;
};

}  // namespace talvik
