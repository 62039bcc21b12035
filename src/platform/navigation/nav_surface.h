#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace talvik {

class walkable_mesh;

// The level's walkable mesh; a level has one. It is baked from the solid static colliders when first needed, and
// baked again where one appears or goes. What should not block a path, such as a door, needs a kinematic `rigid_body`.
class nav_surface : public component {
public:
    nav_surface();
    ~nav_surface() override;

    float agent_radius = 0.42f;  // m kept from walls
    float agent_height = 1.6f;   // m of headroom
    float step_height = 0.3f;    // m
    float max_slope = 42;        // degrees
    float cell_size = 0.15f;     // m; halving it makes baking four times slower
    std::vector<int> ignored_layers{8, 10, 11, 12, 13};

    // For the navigation's own code.
    walkable_mesh& mesh();

private:
    std::unique_ptr<walkable_mesh> mesh_;
};

// Rises with each bake of the level's walkable mesh, which costs about a millisecond a tile.
int walkable_mesh_version();

// The nearest walkable point within `radius`, on the ground itself.
std::optional<vec3> nearest_walkable(vec3 point, float radius);
// The corners of the way, without its start. It ends as near to `to` as one can get, and is empty off the mesh.
std::vector<vec3> find_path(vec3 from, vec3 to);

}  // namespace talvik
