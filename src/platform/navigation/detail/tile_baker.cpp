/*
 * Turns the triangles round one tile into Detour's tile data with Recast. `bake_tile` has
 * `find_open_space` build a grid of walkable cells, cuts the holes out, shrinks the rest by the
 * agent's radius, traces it into polygons and hands them to `pack`. The steps must run in that
 * order, as each reads what the one before has written. Grid, region and regions' border all rest
 * on `border_cells`, so they have to be computed from the same settings.
 */
#include "platform/navigation/detail/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace talvik {
namespace {

constexpr float cell_height = 0.05f;   // m
constexpr int smallest_island = 64;    // cells; anything smaller is a table top or a post
constexpr float outline_error = 1.1f;  // cells
constexpr int corners_per_polygon = 6;
constexpr float detail_spacing = 0.9f;  // m
constexpr float detail_error = 0.1f;    // m

// Ties a Recast object to its own release function, so that it is freed on every return path.
template <class T>
auto owned(T* made, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>{made, release};
}

int in_cells(float length, float cell) {
    return round_to_int(length / cell);
}

// Shrinking by the agent's radius also starts at the edge of the grid, so the border must be wider
// than that radius or the tile itself would lose ground. A radius of 0.4 m with cells of 0.2 m
// gives 2 + 3 = 5 cells.
int border_cells(const nav_surface& settings) {
    return in_cells(settings.agent_radius, settings.cell_size) + 3;
}

bool find_open_space(rcContext& context, const tile_source& source, const nav_surface& settings,
                     rcCompactHeightfield& open) {
    // With a border of 5 cells this is 64 + 10 = 74, which must match the width of
    // `source.region`: 74 cells of 0.2 m are 14.8 m.
    const int size = tile_cells + 2 * border_cells(settings);
    const int headroom = in_cells(settings.agent_height, cell_height),
              climb = in_cells(settings.step_height, cell_height);
    const auto solid = owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, size, size, &source.region.low.x, &source.region.high.x,
                             settings.cell_size, cell_height)) {
        return false;
    }
    const std::vector<vec3>& corners = source.triangles;
    // A triangle is walkable if its unit normal rises more than this: 0.707 for 45 degrees. A
    // floor wound the other way has a normal pointing down and is not walkable.
    const float least_rise = std::cos(radians(settings.max_slope));
    std::vector<unsigned char> areas;
    for (size_t i = 0; i < corners.size(); i += 3) {
        const vec3 normal = normalized(cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
        // Steep triangles are still rasterized, as they block the space that they fill.
        areas.push_back(normal.y > least_rise ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    // Reads the first corner, so there must be at least one triangle; `bake_tile` returns before
    // this if there is none.
    rcRasterizeTriangles(&context, &corners[0].x, areas.data(), static_cast<int>(areas.size()), *solid, climb);
    // Goes first because it makes low obstacles walkable again, which would undo the ledge
    // filter's work if it ran later.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterLedgeSpans(&context, headroom, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
    return rcBuildCompactHeightfield(&context, headroom, climb, *solid, open);
}

std::vector<unsigned char> pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const tile_source& source,
                                const nav_surface& settings) {
    // Detour's default filter passes over polygons whose flags are all zero, so each one needs a
    // bit set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .detailMeshes = detail.meshes,
                               .detailVerts = detail.verts,
                               .detailVertsCount = detail.nverts,
                               .detailTris = detail.tris,
                               .detailTriCount = detail.ntris,
                               .tileX = source.x,
                               .tileY = source.z,
                               .walkableHeight = settings.agent_height,
                               .walkableRadius = settings.agent_radius,
                               .walkableClimb = settings.step_height,
                               .cs = settings.cell_size,
                               .ch = cell_height};
    // Recast has already taken the border off these bounds, whereas `source.region` still includes
    // it.
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // Also fails when there are no polygons, so a tile without walkable ground comes out empty.
    if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
    std::vector<unsigned char> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

}  // namespace

float tile_border(const nav_surface& settings) {
    return static_cast<float>(border_cells(settings)) * settings.cell_size;
}

std::vector<unsigned char> bake_tile(const tile_source& source, std::span<const mesh_hole> holes,
                                     const nav_surface& settings) {
    rcContext context{false};
    const auto open = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (source.triangles.empty() || !find_open_space(context, source, settings, *open)) return {};
    for (const mesh_hole& hole : holes) {
        // Starting a step lower also catches ground slightly below the foot: a foot at 1 m with a
        // step of 0.3 m and a height of 2 m clears from 0.7 to 2.7 m.
        const vec3 below = hole.foot - world_up * settings.step_height;
        rcMarkCylinderArea(&context, &below.x, hole.radius, hole.height, RC_NULL_AREA, *open);
    }
    const auto outlines = owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Shrinking after the holes are cut keeps the agent's radius off them too: a hole of 0.5 m and
    // an agent of 0.4 m leave about 0.9 m from the hole's centre. The first step that fails ends
    // the chain.
    const bool built = rcErodeWalkableArea(&context, in_cells(settings.agent_radius, settings.cell_size), *open) &&
                       rcBuildLayerRegions(&context, *open, border_cells(settings), smallest_island) &&
                       rcBuildContours(&context, *open, outline_error, 0, *outlines) &&
                       rcBuildPolyMesh(&context, *outlines, corners_per_polygon, *polygons) &&
                       rcBuildPolyMeshDetail(&context, *polygons, *open, detail_spacing, detail_error, *detail);
    return built ? pack(*polygons, *detail, source, settings) : std::vector<unsigned char>{};
}

}  // namespace talvik
