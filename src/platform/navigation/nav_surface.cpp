/*
 * Moves the agents once a frame and answers queries on the current walkable mesh. In a frame the
 * obstacles come first, as the mesh must have their holes before agents steer by it; then all
 * agents steer, and only then do they advance. Without a mesh the queries give 0 or an empty
 * result.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/navigation/detail/walkable_mesh.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/scene/declare.h"
#include "platform/scene/loop.h"

namespace talvik {
namespace {

constexpr int most_corners = 256;

// All steer before any moves, so that their order does not matter.
void move_agents() {
    walkable_mesh* mesh = walkable_mesh::current();
    if (!mesh) return;
    std::vector<mesh_hole> holes;
    static std::vector<nav_neighbour> neighbours, firm;  // kept, so that a frame allocates nothing
    firm.clear();
    for_each_live<nav_obstacle>([&](nav_obstacle& obstacle) {
        if (const auto foot = obstacle.track()) holes.push_back({*foot, obstacle.radius, obstacle.height});
        const object body = obstacle.self();
        if (obstacle.firm) firm.push_back({body, body.position(), body_reach(body, obstacle.radius)});
    });
    mesh->update(std::move(holes));
    neighbours.clear();
    for_each_live<nav_agent>([](nav_agent& agent) { agent.steer(neighbours); });
    for_each_live<nav_agent>([](nav_agent& agent) { agent.advance(firm, neighbours); });
}

const loop_hook moving{phase::paths, move_agents};

}  // namespace

TALVIK_COMPONENT(nav_surface) {
    FIELDS(agent_radius, agent_height, step_height, max_slope, cell_size, ignored_layers);
}

// Defaulted here, where `walkable_mesh` is complete, as its `unique_ptr` needs.
nav_surface::nav_surface() = default;

nav_surface::~nav_surface() = default;

walkable_mesh& nav_surface::mesh() {
    if (!mesh_) mesh_ = std::make_unique<walkable_mesh>(*this);
    return *mesh_;
}

int walkable_mesh_version() {
    const walkable_mesh* mesh = walkable_mesh::current();
    return mesh ? mesh->version() : 0;
}

std::optional<vec3> nearest_walkable(vec3 point, float radius) {
    const walkable_mesh* mesh = walkable_mesh::current();
    const auto found = mesh ? mesh->nearest(point, vec3{radius + 0.1f}) : std::nullopt;  // it floats a little
    if (!found) return {};
    const vec3 ground = mesh->on_ground(found->position);
    // Measured anew from the ground, as the search was given 0.1 m more than `radius`: with 1 m,
    // ground 1.05 m away is turned down.
    return distance(ground, point) <= radius ? std::optional{ground} : std::nullopt;
}

std::vector<vec3> find_path(vec3 from, vec3 to) {
    walkable_mesh* mesh = walkable_mesh::current();
    if (!mesh) return {};
    const auto start = mesh->nearest(from, vec3{1.5f});
    auto end = mesh->goal_near(to);
    if (!start || !end) return {};
    const std::vector<dtPolyRef> way = mesh->find_way(*start, *end);
    std::vector<vec3> corners(most_corners);
    int count = 0;
    // Detour writes three floats a corner straight into the vector, at most `most_corners` of
    // them, so a way with more bends is cut short.
    mesh->query().findStraightPath(&start->position.x, &end->position.x, way.data(), static_cast<int>(way.size()),
                                   &corners[0].x, nullptr, nullptr, &count, most_corners);
    corners.resize(count);
    // The first corner is the start. A lone one stays, since an empty result means no way.
    if (count > 1) corners.erase(corners.begin());
    return corners;
}

}  // namespace talvik
