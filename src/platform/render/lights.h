#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace talvik {

// The sun. Its object's forward axis is the way it shines at 11 o'clock; the sky's hour swings and colours it, and at
// night it is the moon. Of several the newest counts, so a level's own wins over one that outlives levels.
class directional_light : public component {
public:
    color tint;
    float intensity = 1;
    bool shadows = true;
    // What white looks like in daytime shade, in place of the cool light of the sky. Rooms want a warm one.
    std::optional<color> shade;
};

// A lamp without shadows. The few that matter most to the picture are drawn.
class point_light : public component {
public:
    color tint = color::from_bytes(255, 214, 160);
    float intensity = 1;
    float range = 5;  // m at which it has faded to nothing
    bool night_only = false;
};

// A soft dark spot on the ground below its object.
class blob_shadow : public component {
public:
    float radius = 0.4f;  // m
    float opacity = 0.3f;
    float reach = 3;  // m of height over which it fades away
};

}  // namespace talvik
