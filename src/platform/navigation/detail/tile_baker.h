#pragma once

#include <span>
#include <vector>

#include "platform/navigation/nav_surface.h"

namespace talvik {

inline constexpr int tile_cells = 64;  // along each side

// What a carving obstacle cuts out of the mesh.
struct mesh_hole {
    vec3 foot;
    float radius = 0, height = 0;

    bool operator==(const mesh_hole&) const = default;
};

struct tile_source {
    int x = 0, z = 0;
    bounds region;  // with the border that it shares with its neighbours
    std::vector<vec3> triangles;
};

// How far a tile's region reaches beyond the tile.
float tile_border(const nav_surface& settings);
// A tile in Detour's format; empty if nothing there is walkable. It touches no shared state, so any thread may call it.
std::vector<unsigned char> bake_tile(const tile_source& source, std::span<const mesh_hole> holes,
                                     const nav_surface& settings);

}  // namespace talvik
