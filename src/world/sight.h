#pragma once

#include "platform/core/math.h"

namespace talvik {

// Whether the player's camera would show somebody standing at `feet`: within the picture, with no wall between. Who
// comes into a level or leaves it does so where this is false, so that nobody pops up or vanishes before her eyes.
bool in_sight(vec3 feet);

}  // namespace talvik
