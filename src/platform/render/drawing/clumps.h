#pragma once

#include "platform/render/drawing/prepared_mesh.h"

namespace talvik {

// Fills the clumps of a still mesh whose parts have their vertices and pieces.
void find_clumps(prepared_mesh& mesh);

}  // namespace talvik
