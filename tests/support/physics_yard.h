/*
 * Builds simple physics objects for tests: boxes and floors that have a collider but no rigid
 * body, and balls and people that have both. The helpers create named objects in the current scene
 * and return a handle, to the object for the fixed ones and to the rigid body for the moving ones.
 */
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace talvik {

inline object add_box(std::string_view name, vec3 position, vec3 size, bool is_trigger = false) {
    const object box = object::create(name);
    box.set_position(position);
    const auto shape = box.add<box_collider>();
    shape->set_size(size);
    shape->set_trigger(is_trigger);
    return box;
}

// Its top is at height 0.
inline object add_floor(float size = 100) {
    return add_box("floor", {0, -0.5f, 0}, {size, 1, size});
}

// A square of `cells` by `cells` metres at height 0, in two triangles to the metre.
inline object add_tiled_floor(int cells) {
    auto mesh = std::make_shared<mesh_data>();
    mesh_part& part = mesh->parts.emplace_back();
    for (int x = 0; x <= cells; ++x) {
        for (int z = 0; z <= cells; ++z) {
            // The division is between whole numbers, so an odd size is not centred: 3 cells run
            // from -1 to 2. The mesh's box grows with each vertex to enclose the whole floor.
            mesh->box.add(part.positions.emplace_back(x - cells / 2, 0, z - cells / 2));
            // Vertices are stored column by column, cells + 1 to a column, so `across` is the same
            // z one step along x. With 2 cells, the vertex at x = 0, z = 1 is number 1 and its
            // neighbour across is 4.
            const uint32_t here = x * (cells + 1) + z, across = here + cells + 1;
            // The last row and column have vertices but start no square; without this test the
            // indices would wrap into the next column or run past the last vertex.
            if (x < cells && z < cells)
                part.indices.insert(part.indices.end(), {here, here + 1, across, across, here + 1, across + 1});
        }
    }
    const object floor = object::create("floor");
    floor.add<mesh_collider>()->set_mesh(mesh);
    return floor;
}

inline ref<rigid_body> add_ball(vec3 position, float radius = 0.1f, float bounce = 0) {
    const object ball = object::create("ball");
    ball.set_position(position);
    ball.add<sphere_collider>([&](sphere_collider& shape) { shape.bounce = bounce; })->set_radius(radius);
    return ball.add<rigid_body>();
}

// Built like the people of the game.
inline ref<rigid_body> add_person(vec3 position) {
    const object person = object::create("person");
    person.set_position(position);
    // The centre is half the height up, so `position` marks the feet, whereas a ball's position is
    // its middle.
    person.add<capsule_collider>([](capsule_collider& shape) {
        shape.set_radius(0.42f);
        shape.set_height(1.6f);
        shape.set_center({0, 0.8f, 0});
        shape.friction = 0;
    });
    return person.add<rigid_body>([](rigid_body& body) {
        body.set_mass(30);
        body.drag = 5;
        body.upright = true;
    });
}

}  // namespace talvik
