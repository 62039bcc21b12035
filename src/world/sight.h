#pragma once

#include "platform/core/math.h"

namespace talvik {

// Whether the player's camera would show somebody standing at `feet`: within the picture, with no wall between. Who
// comes into a level or leaves it does so where this is false, so that nobody pops up or vanishes before her eyes.
bool in_sight(vec3 feet);

// Whether somebody who comes in or goes out at `feet` would be seen to appear or vanish: in sight and near enough to
// notice. Farther off, in a street's haze, a body a few dozen pixels tall goes unremarked.
bool noticed(vec3 feet);

}  // namespace talvik
