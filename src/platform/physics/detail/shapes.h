#pragma once

#include <memory>
#include <optional>

#include "platform/physics/detail/bullet.h"
#include "platform/physics/queries.h"

namespace talvik {

// A collider's shape at its size in the world.
struct solid_shape {
    std::shared_ptr<btCollisionShape> shape;  // none for a mesh that failed to load
    vec3 offset;                              // of its middle from the object, along the object's axes
    float inner_radius = 0;                   // of a ball round its middle that fits inside
};

// Exact tests against one placed shape. Bullet's own rays stop within a centimetre of a box, which is too coarse for
// telling whether a floor is flat, and its overlap tests know only bounding boxes. A hit's `target` is left empty.
std::optional<cast_hit> cast_ray_at(const btCollisionObject& thing, const ray& path, float reach);
std::optional<cast_hit> sweep_sphere_at(const btCollisionObject& thing, const ray& path, float radius, float reach);
bool overlaps(const btCollisionObject& thing, const btConvexShape& shape, const btTransform& pose);

}  // namespace talvik
