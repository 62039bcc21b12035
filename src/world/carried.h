// Loose things that ride along with a moving part of the level: a ball left in a Ferris wheel's cabin, a bag dropped
// on a merry-go-round. They become the part's child while inside its volume, so they move with it; their drawn pose
// is not interpolated meanwhile, as the part moves them between physics steps.
#pragma once

#include "platform/scene/object.h"

namespace talvik {

// Only bodies that physics moves are carried: a kinematic one, or a thing without a body, stays where it is.
void board(object rider, object ride);
// Where it leaves the volume it is let go, unless something else has taken it meanwhile.
void alight(object rider, object ride);

}  // namespace talvik
