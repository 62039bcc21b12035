// What the renderer keeps of each mesh from one picture to the next. A mesh that stands still *settles*: its shadow is
// cached, and if it is small its vertices join one pool in world space, from which all meshes of a material are drawn
// at once. Once it moves it never settles again.
#pragma once

#include <functional>

#include "platform/render/drawing/prepared_mesh.h"
#include "platform/render/mesh_renderer.h"

namespace talvik {

struct drawn_state {
    std::shared_ptr<prepared_mesh> mesh;
    mat4 matrix{0};
    bounds box;                       // in the world, as posed
    std::vector<bounds> piece_boxes;  // in the world, for a mesh that does not deform; part after part
    std::vector<mat4> joint_matrices;
    float scale = 1;
    bool mirrored = false;
    int64_t first_picture = -1;
    bool has_moved = false;
    bool settled = false;
    std::vector<uint32_t> pool_starts;  // for each part; empty when it is not in the pool
};

struct scenery {
    std::vector<mesh_renderer*> renderers;  // the live ones that have a mesh
    unsigned pool = 0;                      // the vertex buffer
    bool is_new = false;                    // in a level's first picture
};

// Brings every `drawn_state` up to date; once for each picture. A renderer whose mesh has yet to be cut, and whose
// box, unposed, `out_of_sight` finds that no camera would see, nor its shadow, is left out of the pictures while other
// threads cut it. Without `out_of_sight`, and in a level's first picture, every mesh is cut at once.
scenery survey_scenery(const std::function<bool(const bounds&)>& out_of_sight = {});

}  // namespace talvik
