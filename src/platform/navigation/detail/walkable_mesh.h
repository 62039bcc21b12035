#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>
#include <set>

#include "platform/navigation/detail/tile_baker.h"
#include "platform/physics/layers.h"
#include "platform/physics/queries.h"

namespace talvik {

struct mesh_point {
    dtPolyRef polygon = 0;
    vec3 position;
};

// The walkable mesh, in square tiles so that a change costs only the tiles that it touches.
class walkable_mesh {
public:
    explicit walkable_mesh(const nav_surface& settings);

    // The current level's, if it has one.
    static walkable_mesh* current();

    // Bakes again where colliders have come or gone, or the holes differ from the last ones.
    void update(std::vector<mesh_hole> holes);

    std::optional<mesh_point> nearest(vec3 point, vec3 reach) const;
    // Where somebody who is sent to `point` should go, however far from the mesh it is.
    std::optional<mesh_point> goal_near(vec3 point) const;
    // The polygons on the way, and in `to` the point where it really ends.
    std::vector<dtPolyRef> find_way(const mesh_point& from, mesh_point& to) const;
    // The mesh is only as exact as its cells, so this asks the colliders.
    vec3 on_ground(vec3 point) const;
    // The same, for somebody who asks again as she walks on.
    vec3 on_ground(vec3 point, kept_cast& kept) const;

    // Rises with every change.
    int version() const { return version_; }
    dtNavMeshQuery& query() { return query_; }
    const dtQueryFilter& filter() const { return filter_; }

private:
    using tile_set = std::set<std::pair<int, int>>;

    void add_tiles_in(const bounds& region, tile_set& tiles) const;
    tile_source gather(int x, int z) const;
    void bake(const tile_set& tiles);

    const nav_surface& settings_;
    layer_mask layers_ = all_layers;
    bounds extent_;
    float tile_size_;
    std::vector<mesh_hole> holes_;
    std::map<std::pair<int, int>, std::vector<unsigned char>> tile_data_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    int version_ = 0;
};

}  // namespace talvik
