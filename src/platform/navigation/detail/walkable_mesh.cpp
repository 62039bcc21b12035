/*
 * Keeps a tiled Detour mesh in step with the static colliders and the holes of obstacles, and
 * answers queries on it. The constructor and `update` collect the coordinates of touched tiles
 * through `add_tiles_in`; `bake` then gathers their triangles, bakes them on several threads and
 * swaps them in on the calling one. `tile_data_` owns the bytes that `mesh_` reads in place, so an
 * entry may change only while its tile is out of the mesh. Each bake raises the version, by which
 * corridors notice that their polygons may be gone.
 */
#include "platform/navigation/detail/walkable_mesh.h"

#include <atomic>
#include <thread>

#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/queries.h"
#include "platform/physics/static_geometry.h"

namespace talvik {
namespace {

// Together they must leave ten of a reference's 32 bits free.
constexpr int max_tiles = 1 << 12;
// 12 bits for the tile and 10 for the polygon make 22, which leaves 10 for the salt that tells a
// replaced tile's old references from new ones.
constexpr int max_polygons_in_tile = 1 << 10;
constexpr int search_nodes = 8192;
constexpr int longest_way = 512;  // polygons
constexpr float widest = 300;     // m from the origin; ground beyond that is scenery

}  // namespace

walkable_mesh::walkable_mesh(const nav_surface& settings)
    : settings_(settings), tile_size_(tile_cells * settings.cell_size) {
    // Wraps the layer into 0 to 31, so 33 counts as 1.
    for (const int layer : settings.ignored_layers) layers_ &= ~only_layers(layer & 31);
    const dtNavMeshParams layout{{0, 0, 0}, tile_size_, tile_size_, max_tiles, max_polygons_in_tile};
    mesh_.init(&layout);
    query_.init(&mesh_, search_nodes);

    // The result is dropped because everything is baked below; left pending, these changes would
    // be baked again by the first `update`.
    take_static_changes();
    for_each_live<nav_obstacle>([&](nav_obstacle& obstacle) {
        if (obstacle.carve) holes_.push_back({obstacle.settle_where_placed(), obstacle.radius, obstacle.height});
    });
    extent_ = static_geometry_bounds(layers_);
    tile_set tiles;
    add_tiles_in(extent_, tiles);
    bake(tiles);
}

walkable_mesh* walkable_mesh::current() {
    const auto surface = find_component<nav_surface>();
    return surface ? &surface->mesh() : nullptr;
}

void walkable_mesh::update(std::vector<mesh_hole> holes) {
    tile_set tiles;
    for (const bounds& region : take_static_changes()) {
        // Only ever grows, also when colliders go, so `gather` may cover more height than is in
        // use.
        extent_.add(region);
        add_tiles_in(region, tiles);
    }
    const auto add_missing = [&](const auto& some, const auto& others) {
        for (const mesh_hole& hole : some) {
            if (std::ranges::count(others, hole) == 0)
                add_tiles_in({hole.foot - hole.radius, hole.foot + hole.radius}, tiles);
        }
    };
    // Compared both ways, so an obstacle that moved from x = 2 to x = 5 has its old place filled
    // and its new one cut.
    add_missing(holes, holes_);
    add_missing(holes_, holes);
    // After both comparisons, which need the old holes, and before `bake`, which reads the new
    // ones.
    holes_ = std::move(holes);
    if (!tiles.empty()) bake(tiles);
}

void walkable_mesh::add_tiles_in(const bounds& region, tile_set& tiles) const {
    if (region.empty()) return;
    // Rounds down, not toward zero, so that -1 m lies in tile -1. With tiles of 12.8 m the clamp
    // leaves -24 to 23, which is 48 a side or 2304 tiles, within `max_tiles`.
    const auto tile_at = [&](float place) { return floor_to_int(std::clamp(place, -widest, widest) / tile_size_); };
    // Neighbours bake this border too: with one of 1 m, a change that ends at 12.6 m reaches 13.6
    // m and so touches tile 1 as well as tile 0.
    const vec3 low = region.low - tile_border(settings_), high = region.high + tile_border(settings_);
    for (int x = tile_at(low.x); x <= tile_at(high.x); ++x) {
        for (int z = tile_at(low.z); z <= tile_at(high.z); ++z) tiles.emplace(x, z);
    }
}

tile_source walkable_mesh::gather(int x, int z) const {
    const float border = tile_border(settings_);
    const vec3 corner = vec3{x, 0, z} * tile_size_;
    // The bottom is a whole metre, 20 cell heights, so tiles baked before and after the extent
    // grew share the same height steps.
    const bounds region{corner + vec3{-border, std::floor(extent_.low.y) - 1, -border},
                        corner + vec3{tile_size_ + border, extent_.high.y + 1, tile_size_ + border}};
    return {x, z, region, static_triangles(region, layers_)};
}

// Tiles are baked side by side but added in order, so the mesh is the same however the threads run.
void walkable_mesh::bake(const tile_set& tiles) {
    std::vector<tile_source> sources;
    for (const auto& [x, z] : tiles) sources.push_back(gather(x, z));
    std::vector<std::vector<unsigned char>> baked(sources.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The counter gives each index to one thread, which writes only that element, so no lock
        // is needed.
        for (size_t i = next++; i < sources.size(); i = next++) baked[i] = bake_tile(sources[i], holes_, settings_);
    };
    {
        std::vector<std::jthread> workers;
        // The calling thread counts as one: 3 tiles on 8 cores start 2 workers. If the number of
        // cores is reported as 0, it bakes them all itself.
        while (workers.size() + 1 < std::min<size_t>(sources.size(), std::thread::hardware_concurrency())) {
            workers.emplace_back(work);
        }
        work();
    }
    for (size_t i = 0; i < sources.size(); ++i) {
        // Must come before the bytes are replaced, as the mesh still points into them, and before
        // `addTile`, which refuses an occupied place.
        mesh_.removeTile(mesh_.getTileRefAt(sources[i].x, sources[i].z, 0), nullptr, nullptr);
        auto& data = tile_data_[{sources[i].x, sources[i].z}] = std::move(baked[i]);
        if (!data.empty()) mesh_.addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr);
    }
    ++version_;
}

std::optional<mesh_point> walkable_mesh::nearest(vec3 point, vec3 reach) const {
    mesh_point found;
    if (is_finite(point)) query_.findNearestPoly(&point.x, &reach.x, &filter_, &found.polygon, &found.position.x);
    // Detour picks polygons whose boxes touch the search box, so the closest point may still lie
    // outside `reach`.
    const bool within = glm::all(glm::lessThanEqual(glm::abs(found.position - point), reach));
    return found.polygon && within ? std::optional{found} : std::nullopt;
}

std::optional<mesh_point> walkable_mesh::goal_near(vec3 point) const {
    // The small boxes come first, so a far one is searched only when needed. A point 10 m from the
    // mesh is found at 20; beyond that there is no goal.
    for (const float reach : {2.0f, 8.0f, 20.0f}) {
        if (const auto found = nearest(point, vec3{reach})) return found;
    }
    return {};
}

std::vector<dtPolyRef> walkable_mesh::find_way(const mesh_point& from, mesh_point& to) const {
    std::vector<dtPolyRef> way(longest_way);
    int count = 0;
    query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter_, way.data(), &count,
                    longest_way);
    way.resize(count);
    if (way.empty() || way.back() == to.polygon) return way;
    // The way stopped short, at the polygon nearest the goal or at the 512th. The wanted point is
    // copied because `to.position` is overwritten with the closest point on that last polygon.
    const vec3 wanted = to.position;
    to.polygon = way.back();
    query_.closestPointOnPoly(to.polygon, &wanted.x, &to.position.x, nullptr);
    return way;
}

vec3 walkable_mesh::on_ground(vec3 point) const {
    const float step = settings_.step_height;
    // With a step of 0.3 m the ray runs from 0.3 m above the point to 0.6 m below it. If it hits
    // nothing the point comes back unchanged.
    const auto hit = raycast(point + world_up * step, -world_up, 3 * step, {layers_, false, false});
    return hit ? hit->point : point;
}

vec3 walkable_mesh::on_ground(vec3 point, kept_cast& kept) const {
    const float step = settings_.step_height;
    const auto hit = raycast(point + world_up * step, -world_up, 3 * step, {layers_, false, false}, kept);
    return hit ? hit->point : point;
}

}  // namespace talvik
