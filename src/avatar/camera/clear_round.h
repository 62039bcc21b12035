#pragma once

#include <initializer_list>

#include "platform/core/math.h"
#include "platform/physics/layers.h"

namespace talvik {

// Whether no collider of those layers, but a trigger, stands within the box, turned as `frame`, round all of these
// points: where none does, no cast among them between any two of the points meets anything, and the casts may be
// spared. One search of the colliders' tree for a box reads about as much of it as one ray does, and most of the
// camera's rays run through the open.
bool clear_round(std::initializer_list<vec3> points, const quat& frame, layer_mask layers);

}  // namespace talvik
