// How closely the player's camera shows a body, for the work on it that only a close look would notice.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace talvik {

enum class sighting {
    near,         // in the picture, or nearly, and tall enough in it that her limbs and hair are made out
    far,          // in the picture, but small: her limbs are a few pixels across
    distant,      // in the picture, a few dozen pixels tall
    out_of_view,  // outside every picture the lens could take this frame, whatever the screen's shape
};

// `centre` is the middle of the body; the lens looks along `forward`, `field_of_view` degrees from top to bottom.
sighting sighting_of(vec3 centre, vec3 lens, vec3 forward, float field_of_view);
// From the main camera; near without one.
sighting sighting_of(object body);

}  // namespace talvik
