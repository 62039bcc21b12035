// A frame of twenty animated women who walk about a level of 50,000 triangles. The budget is 0.5 ms for bodies that
// only walk, and 0.8 ms for townspeople, who also dress, look about, stop at their waypoints and sound their steps.
#include <benchmark/benchmark.h>

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/storage/model.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

constexpr int walker_count = 20;
constexpr uint32_t ground_cells = 159;  // along each side, of two triangles each
constexpr float ground_size = 80;       // m

// Builds a square grid centred on the origin, from -40 to 40 m along x and z, with waves of at
// most 0.4 m. Corners are numbered along x first, so corner + row is the neighbour in the next
// row.
asset<mesh_data> rolling_ground() {
    auto ground = std::make_shared<mesh_data>();
    mesh_part& part = ground->parts.emplace_back();
    constexpr uint32_t row = ground_cells + 1;
    for (uint32_t corner = 0; corner < row * row; ++corner) {
        const vec2 at = (vec2{corner % row, corner / row} / float{ground_cells} - 0.5f) * ground_size;
        part.positions.emplace_back(at.x, 0.4f * std::sin(0.2f * at.x) * std::cos(0.2f * at.y), at.y);
        ground->box.add(part.positions.back());
        // Corners on the far edges have a position but start no cell: from corner 159, corner + 1
        // would be 160, at the opposite end of the next row.
        if (corner % row == ground_cells || corner / row == ground_cells) continue;
        part.indices.insert(part.indices.end(),
                            {corner, corner + row, corner + 1, corner + 1, corner + row, corner + row + 1});
    }
    return ground;
}

// Draws a spot at most 36 m from the middle along each axis, 4 m short of the ground's edge. The
// height is 0, not the ground's, and a hut may stand there, so walkers and waypoints go through
// warp or nearest_walkable.
vec3 somewhere() {
    return vec3{random_float(-0.45f, 0.45f), 0, random_float(-0.45f, 0.45f)} * ground_size;
}

void build_level() {
    object::create("ground").add<mesh_collider>([](mesh_collider& shape) { shape.set_mesh(rolling_ground()); });
    const json hut = json::parse(R"({"box_collider": {"size": [3, 6, 3]}})");
    for (int i = 0; i < 40; ++i) spawn_described(hut).set_position(somewhere());
    spawn_described(json::parse(R"({"nav_surface": {}})"));
}

ref<nav_agent> add_walker() {
    const object walker = spawn_described(json::parse(R"({
        "layer": 12, "rigid_body": {"mass": 30, "upright": true}, "nav_agent": {"speed": 1.9},
        "capsule_collider": {"center": [0, 0.8, 0], "radius": 0.3, "height": 1.6},
        "children": [{"template": "cast/body", "animator": {"controller": "controllers/body"}}]})"));
    // A random start in the clip keeps the twenty from stepping in unison.
    walker.get_in_children<animator>()->play("metarig|Walk", 0, random_float());
    walker.get_in_children<animator>()->play("metarig|HoldCup", 1);
    // A spot that warp refuses is drawn again, so the level must have some walkable ground.
    const ref<nav_agent> agent = walker.get<nav_agent>();
    while (!agent->warp(somewhere())) continue;
    return agent;
}

void walking_crowd(benchmark::State& state) {
    // Seeded before the level is built, because huts, walkers and destinations are all drawn at
    // random and should fall alike from run to run.
    seed_random(1);
    build_level();
    std::vector<ref<nav_agent>> agents(walker_count);
    std::ranges::generate(agents, add_walker);
    run_frames(10);

    double speed_sum = 0;
    for (auto _ : state) {
        for (const ref<nav_agent>& agent : agents) {
            if (agent->remaining_distance() < 1) agent->set_destination(somewhere());
            // Each walker adds a twentieth of her speed, so one frame adds the crowd's mean, 1.9
            // if all go at full speed. Near 0, the benchmark would have timed a crowd that stands
            // still.
            speed_sum += length(agent->velocity()) / walker_count;
        }
        run_frame();
    }
    state.counters["mean_speed"] = {speed_sum, benchmark::Counter::kAvgIterations};
    reset_scene();
}

BENCHMARK(walking_crowd)->Unit(benchmark::kMillisecond)->Iterations(3600);

// Round and round a route of eight waypoints, standing a while at each.
object round_route() {
    const object route = object::create("wp_round");
    const object all = object::create("all_wp");
    all.set_parent(route);
    for (int i = 0; i < 8; ++i) {
        const object point = object::create(i < 7 ? "wp_stroll" : "wp_rewind");
        // Stays empty while no walkable ground is found near the drawn spot.
        std::optional<vec3> floor;
        while (!floor) floor = nearest_walkable(somewhere(), 2);
        point.set_position(*floor);
        point.set_parent(all);
    }
    return route;
}

void townspeople_on_routes(benchmark::State& state) {
    seed_random(1);
    build_level();
    spawn("panels/gui_main");
    run_frame();
    const object route = round_route();
    const object crowd = object::create("npc_creator");
    for (int i = 0; i < walker_count; ++i) {
        // Spawned inactive, so that her behaviour, route and next waypoint are set before she
        // first runs.
        const object body = spawn_inactive("templates/npc");
        body.set_parent(crowd);
        // Twenty share eight points: 0, 8 and 16 start at the first, while the last four points
        // get two each.
        body.set_position(route.child("all_wp").children()[i % 8].position());
        const auto npc = body.get<cs_npc>();
        npc->behavior = npc_behavior::route;
        npc->obj_wp = route;
        npc->next_wp = i % 8;
        body.set_active(true);
    }
    run_frames(600);

    int walking = 0;
    for (auto _ : state) {
        run_frame();
        // Divided by the crowd and by the frames, the sum becomes the share that walks: 15 of 20
        // throughout gives 0.75.
        for (const object body : crowd.children())
            walking += body.get<cs_npc>()->sub_behavior == npc_sub_behavior::walk;
    }
    state.counters["walking"] = {static_cast<double>(walking) / walker_count, benchmark::Counter::kAvgIterations};
    reset_scene();
}

BENCHMARK(townspeople_on_routes)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace
}  // namespace talvik
