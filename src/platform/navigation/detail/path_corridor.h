#pragma once

#include <DetourPathCorridor.h>

#include <span>

#include "platform/navigation/detail/walkable_mesh.h"

namespace talvik {

// An agent's place on the mesh and the polygons between there and its destination. Small moves of either end only
// adjust it, and a search is made when that is not enough.
class path_corridor {
public:
    struct outlook {
        vec3 next_corner;
        float remaining = 0;  // m
    };

    path_corridor(nav_surface& surface, const mesh_point& start);

    // False once the mesh under it has gone for good.
    bool keep_valid();
    void aim_at(vec3 destination);
    outlook look_ahead();
    // The first corner of the way, or its end, that lies farther than `reach` from `centre` over the ground: where the
    // way goes on past somebody who stands there.
    vec3 corner_past(vec3 centre, float reach);
    bool has_room(vec3 offset) const;
    // Whether the last search found a way all the way to the polygon of its destination, not only toward it.
    bool reaches_end() const { return reaches_end_; }
    // Whether it could walk straight through each of those points, as offsets from where it stands, in turn.
    bool has_room_along(std::span<const vec3> offsets) const;
    void move_by(vec3 offset);

    // Where the way ends: at its destination, or as near to it as the mesh leads.
    vec3 end() const { return {polygons_.getTarget()[0], polygons_.getTarget()[1], polygons_.getTarget()[2]}; }
    vec3 position() const { return {polygons_.getPos()[0], polygons_.getPos()[1], polygons_.getPos()[2]}; }
    // Where it stands on the colliders: asked again only when it has moved or they have changed, as most of those on
    // a mesh stand still in a frame, and the cast would read the colliders under each of them; and asked of the few
    // colliders kept round its last cast while it walks on within their reach, rather than searched for in the tree.
    vec3 ground();

private:
    walkable_mesh& mesh() const { return surface_->mesh(); }
    void search(vec3 destination);

    ref<nav_surface> surface_;
    dtPathCorridor polygons_;
    int mesh_version_;
    std::optional<vec3> aimed_at_;
    vec3 searched_for_;
    bool reaches_end_ = true;
    struct ground_answer {
        vec3 from, ground;
        const walkable_mesh* mesh;
        float step_height;   // the surface's, which sets the cast's reach
        uint64_t colliders;  // their version
    };
    std::optional<ground_answer> ground_;
    kept_cast under_;  // the colliders round its cast to the ground
};

}  // namespace talvik
