#pragma once

#include <span>

#include "platform/render/drawing/prepared_mesh.h"

namespace talvik {

// The triangles as given, and then ever fewer of them over the same vertices. Borders between colours and pictures stay
// where they are; with `keep_rim` so do open edges, which may have to meet a neighbouring piece.
std::vector<detail_level> detail_levels(std::span<const mesh_vertex> vertices, std::span<const uint32_t> indices,
                                        bool keep_rim);

}  // namespace talvik
