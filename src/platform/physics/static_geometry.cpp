/*
 * Gathers solid colliders that have no body and turns their shapes into loose triangles in world
 * space. Each query first has the physics take in pending changes to solids. Corners are appended
 * in the collider's own space, by a method that suits its shape, and then moved to its pose. The
 * list of changes belongs to the physics, not to this code.
 */
#include "platform/physics/static_geometry.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include "platform/physics/detail/world.h"

namespace talvik {
namespace {

constexpr float inner_floor_spacing = 1;  // m; less than anybody's height

// What is solid alone makes or changes the ground: a trigger, or a marker that only queries meet, which a walker
// carries along in every frame, may wait for a search that can meet it.
constexpr collider_need solids_only{.triggers = false, .query_only = false};

std::vector<const collider_state*> statics_in(const bounds& region, layer_mask layers) {
    std::vector<const collider_state*> found;
    physics().take_in_changes(solids_only);
    physics().for_each_near(region, [&](const collider_state& each) {
        if (each.solid() && !each.body && (layers & only_layers(each.layer))) found.push_back(&each);
    });
    // By serial, so that the order of the triangles does not hang on the order in which the search
    // comes upon the colliders.
    std::ranges::sort(found, {}, &collider_state::serial);
    return found;
}

// It faces along cross(u, v).
void add_rectangle(vec3 middle, vec3 u, vec3 v, std::vector<vec3>& corners) {
    corners.insert(corners.end(), {middle - u - v, middle + u - v, middle + u + v});
    corners.insert(corners.end(), {middle - u - v, middle + u + v, middle - u + v});
}

void add_box(vec3 half_size, std::vector<vec3>& corners) {
    const vec3 x{half_size.x, 0, 0}, y{0, half_size.y, 0}, z{0, 0, half_size.z};
    // In each row cross(u, v) points along `out`, so swapping u and v makes the opposite side face
    // outwards too.
    for (const auto& [out, u, v] : {std::array{x, y, z}, std::array{y, z, x}, std::array{z, x, y}}) {
        add_rectangle(out, u, v, corners);
        add_rectangle(-out, v, u, corners);
    }
    // Heights run along the box's own y axis from its middle: a box 3 m high gets floors at -0.5
    // and 0.5, one 1 m high gets none.
    for (float height = inner_floor_spacing - y.y; height < y.y - inner_floor_spacing / 2;
         height += inner_floor_spacing) {
        add_rectangle(world_up * height, x, z, corners);
    }
}

void add_hull(const btConvexShape& shape, std::vector<vec3>& corners) {
    btShapeHull hull{&shape};
    hull.buildHull(0);
    for (int i = 0; i < hull.numIndices(); ++i) {
        corners.push_back(from_bullet(hull.getVertexPointer()[hull.getIndexPointer()[i]]));
    }
}

void add_mesh(const btCollisionObject& thing, const bounds& region, std::vector<vec3>& corners) {
    const btCollisionShape& mesh = *thing.getCollisionShape();
    const btVector3& scale = mesh.getLocalScaling();
    // An odd number of negative scales turns the triangles inside out, so their last two corners
    // are swapped to restore the winding.
    const bool mirrored = scale.x() * scale.y() * scale.z() < 0;
    const btBoxShape box{to_bullet(region.size() / 2.0f)};
    // The region as it lies in the mesh's space. A rotated mesh makes its bounds there larger, so
    // triangles outside the region may come along.
    const btTransform local = thing.getWorldTransform().inverseTimes(to_bullet(region.center(), {}));
    for_each_triangle(mesh, bounds_of(box, local), [&](const btVector3* triangle) {
        for (const int i : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) corners.push_back(from_bullet(triangle[i]));
    });
}

}  // namespace

bounds static_geometry_bounds(layer_mask layers) {
    bounds all;
    for (const collider_state* each : statics_in({vec3{-INFINITY}, vec3{INFINITY}}, layers)) {
        all.add(bounds_of(each->placed));
    }
    return all;
}

std::vector<vec3> static_triangles(const bounds& region, layer_mask layers) {
    std::vector<vec3> corners;
    for (const collider_state* each : statics_in(region, layers)) {
        const size_t first = corners.size();
        const btCollisionShape& shape = *each->built.shape;
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            add_box(from_bullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()), corners);
        } else if (shape.isConvex()) {
            add_hull(static_cast<const btConvexShape&>(shape), corners);
        } else {
            add_mesh(each->placed, region, corners);
        }
        // Only this collider's corners: those before `first` are in world space already.
        for (vec3& corner : std::span{corners}.subspan(first)) {
            corner = from_bullet(each->placed.getWorldTransform() * to_bullet(corner));
        }
    }
    return corners;
}

std::vector<bounds> take_static_changes() {
    physics().take_in_changes(solids_only);
    // Emptied as it is read, so a second caller gets only what came after the first.
    return std::exchange(physics().static_changes, {});
}

}  // namespace talvik
