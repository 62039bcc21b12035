// The solid, static part of the level as triangles, for whoever bakes something from it.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/physics/layers.h"

namespace talvik {

bounds static_geometry_bounds(layer_mask layers);
// Three corners for each triangle that may reach into `region`, wound as in `mesh_part`. Boxes come with inner floors
// that face down, so that nothing takes them for rooms.
std::vector<vec3> static_triangles(const bounds& region, layer_mask layers);
// Where such colliders have appeared or gone since the last call. Those that merely move are not listed.
std::vector<bounds> take_static_changes();

}  // namespace talvik
