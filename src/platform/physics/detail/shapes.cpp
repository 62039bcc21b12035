/*
 * Finds where a ray or a moving ball first meets one placed shape, and whether another shape
 * overlaps it. A ray or an overlapping shape is first brought into the placed shape's own space,
 * where its middle is the origin and its axes are straight, and a ray's hit is then turned back
 * into the world. Rays are solved by a formula for each kind of convex shape and by Bullet for
 * meshes. A ray that starts inside a convex shape meets nothing, whereas a swept ball that starts
 * in touch hits at once.
 */
#include "platform/physics/detail/shapes.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace talvik {
namespace {

using maybe_hit = std::optional<cast_hit>;

// Either may be empty, and a tie goes to `first`.
maybe_hit nearer(const maybe_hit& first, const maybe_hit& second) {
    return !second || (first && first->distance <= second->distance) ? first : second;
}

// The ray is inside the box while it is between all three pairs of sides: from the last entry to
// the first exit. An entry behind the start, as from inside, is no hit.
maybe_hit ray_at_box(const ray& path, vec3 half_size) {
    cast_hit entry{.distance = -INFINITY};
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = path.origin[axis], pace = path.direction[axis];
        // Along this axis the ray never crosses a side, and dividing by its pace could give 0 / 0.
        if (pace == 0) {
            if (std::abs(start) > half_size[axis]) return {};
            continue;
        }
        // With a half size of 1, a start of -3 and a pace of 1, it enters at (-1 + 3) / 1 = 2 and
        // leaves at (1 + 3) / 1 = 4.
        const float far_side = std::copysign(half_size[axis], pace);
        exit = std::min(exit, (far_side - start) / pace);
        if (const float in = (-far_side - start) / pace; in > entry.distance) {
            entry = {.distance = in};
            entry.normal[axis] = pace > 0 ? -1 : 1;
        }
    }
    return entry.distance >= 0 && entry.distance <= exit ? maybe_hit{entry} : std::nullopt;
}

// With an axis left out of both `start` and `pace`, the ball is an endless cylinder.
maybe_hit ray_at_ball(vec3 start, vec3 pace, float radius) {
    const float pace_squared = dot(pace, pace);
    if (pace_squared == 0) return {};
    const float closest = -dot(start, pace) / pace_squared;
    const vec3 miss = start + pace * closest;
    const float depth_squared = radius * radius - dot(miss, miss);
    if (depth_squared < 0) return {};
    // From (-10, 3, 0) along x at a radius of 5, the closest point is at 10, the depth squared is
    // 25 - 9 = 16, and the hit is at 10 - 4 = 6. Dividing by the pace keeps this a distance along
    // the whole ray, even with an axis left out.
    const float along = closest - std::sqrt(depth_squared / pace_squared);
    if (along < 0) return {};
    return cast_hit{.normal = normalized(start + pace * along), .distance = along};
}

maybe_hit ray_at_capsule(const ray& path, const btCapsuleShape& capsule) {
    const int axis = capsule.getUpAxis();
    const float radius = capsule.getRadius();
    vec3 tip, across{1};
    tip[axis] = capsule.getHalfHeight();
    across[axis] = 0;
    // From inside, the ray could still meet an end ball where that lies within the capsule, so
    // this has to be ruled out first.
    if (distance(path.origin, glm::clamp(path.origin, -tip, tip)) < radius) return {};

    const maybe_hit side = ray_at_ball(path.origin * across, path.direction * across, radius);
    // Beyond the straight part the cylinder is not the capsule's surface, and only the end balls
    // can be met. A ray along the axis has no side hit at all.
    if (side && std::abs(path.at(side->distance)[axis]) <= tip[axis]) return side;
    return nearer(ray_at_ball(path.origin - tip, path.direction, radius),
                  ray_at_ball(path.origin + tip, path.direction, radius));
}

// A ray that starts inside a mesh could only meet the backs of its triangles, so those are left out.
maybe_hit ray_at_mesh(const ray& path, float reach, const btScaledBvhTriangleMeshShape& scaled) {
    struct nearest_front : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        // The fraction given back becomes the limit for the triangles still to come, so the last
        // normal kept is that of the nearest.
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
            found = normal;
            return fraction;
        }
        std::optional<btVector3> found;
    };
    // The child mesh is unscaled, so the ray is shrunk instead; fractions along it stay the same.
    // Normals are divided by the scale once more: at a scale of (2, 1, 1), a normal along (1, 1,
    // 0) comes to lie along (0.5, 1, 0).
    const btVector3 scale = scaled.getLocalScaling();
    const btVector3 from = to_bullet(path.origin) / scale, to = to_bullet(path.at(reach)) / scale;
    nearest_front nearest{from, to, btTriangleRaycastCallback::kF_FilterBackfaces};
    const_cast<btBvhTriangleMeshShape*>(scaled.getChildShape())->performRaycast(&nearest, from, to);
    if (!nearest.found) return {};
    return cast_hit{.normal = normalized(from_bullet(*nearest.found / scale)),
                    .distance = nearest.m_hitFraction * reach};
}

// As with the box, but between the planes of the faces, whose normals point outwards. The hull's
// polyhedral features must have been built beforehand, or there are no faces to read.
maybe_hit ray_at_hull(const ray& path, const btConvexHullShape& hull) {
    const auto& faces = hull.getConvexPolyhedron()->m_faces;
    cast_hit entry{.distance = -INFINITY};
    float exit = INFINITY;
    for (int i = 0; i < faces.size(); ++i) {
        const vec3 normal{faces[i].m_plane[0], faces[i].m_plane[1], faces[i].m_plane[2]};
        const float height = dot(normal, path.origin) + faces[i].m_plane[3];
        const float pace = dot(normal, path.direction);
        if (pace == 0 && height > 0) return {};
        if (pace > 0) exit = std::min(exit, -height / pace);
        // Falling towards a plane is entering: from a height of 2 at a pace of -0.5, at 4. The
        // face entered last gives the normal.
        if (pace < 0 && -height / pace > entry.distance) entry = {.normal = normal, .distance = -height / pace};
    }
    return entry.distance >= 0 && entry.distance <= exit ? maybe_hit{entry} : std::nullopt;
}

maybe_hit ray_in_own_space(const btCollisionShape& shape, const ray& path, float reach) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return ray_at_box(path, from_bullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
        case SPHERE_SHAPE_PROXYTYPE:
            return ray_at_ball(path.origin, path.direction, static_cast<const btSphereShape&>(shape).getRadius());
        case CAPSULE_SHAPE_PROXYTYPE: return ray_at_capsule(path, static_cast<const btCapsuleShape&>(shape));
        case CONVEX_HULL_SHAPE_PROXYTYPE: return ray_at_hull(path, static_cast<const btConvexHullShape&>(shape));
        // Whatever is none of the above is taken for a scaled mesh, so a new kind of shape needs a
        // case of its own.
        default: return ray_at_mesh(path, reach, static_cast<const btScaledBvhTriangleMeshShape&>(shape));
    }
}

bool convex_overlap(const btConvexShape& first, const btTransform& first_pose, const btConvexShape& second,
                    const btTransform& second_pose) {
    // The distance is that of the shapes' cores, and there is none when these cut each other.
    btGjkEpaSolver2::sResults gap;
    // It also fails when the search itself does, which counts as no overlap.
    if (!btGjkEpaSolver2::Distance(&first, first_pose, &second, second_pose, btVector3{1, 0, 0}, gap)) {
        return gap.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // A ball's core is its middle and its margin its radius: radii of 0.3 and 0.25 overlap up to
    // 0.55 apart. Just touching counts.
    return gap.distance <= first.getMargin() + second.getMargin();
}

}  // namespace

maybe_hit cast_ray_at(const btCollisionObject& thing, const ray& path, float reach) {
    const btTransform& pose = thing.getWorldTransform();
    const ray local{from_bullet(pose.invXform(to_bullet(path.origin))),
                    from_bullet(to_bullet(path.direction) * pose.getBasis())};
    const maybe_hit hit = ray_in_own_space(*thing.getCollisionShape(), local, reach);
    // Only the mesh test heeds `reach` itself. The pose neither stretches nor shrinks, so the
    // distance holds in the world as it is.
    if (!hit || hit->distance > reach) return {};
    return cast_hit{{}, path.at(hit->distance), from_bullet(pose.getBasis() * to_bullet(hit->normal)), hit->distance};
}

maybe_hit sweep_sphere_at(const btCollisionObject& thing, const ray& path, float radius, float reach) {
    const btSphereShape ball{radius};
    const btTransform from = to_bullet(path.origin, {}), to = to_bullet(path.at(reach), {});
    // Here the point is the ball's middle; for a hit further on, it is where the ball touches the
    // shape.
    if (overlaps(thing, ball, from)) return cast_hit{{}, path.origin, -path.direction, 0};

    btCollisionWorld::ClosestConvexResultCallback nearest{from.getOrigin(), to.getOrigin()};
    btCollisionWorld::objectQuerySingle(&ball, from, to, const_cast<btCollisionObject*>(&thing),
                                        thing.getCollisionShape(), thing.getWorldTransform(), nearest, 0);
    if (!nearest.hasHit()) return {};
    return cast_hit{{},
                    from_bullet(nearest.m_hitPointWorld),
                    from_bullet(nearest.m_hitNormalWorld),
                    nearest.m_closestHitFraction * reach};
}

// A mesh is only its surface: a shape wholly inside one, clear of every triangle, does not overlap
// it.
bool overlaps(const btCollisionObject& thing, const btConvexShape& shape, const btTransform& pose) {
    const btCollisionShape& own = *thing.getCollisionShape();
    const btTransform local = thing.getWorldTransform().inverseTimes(pose);
    const btTransform& origin = btTransform::getIdentity();
    if (own.isConvex()) return convex_overlap(static_cast<const btConvexShape&>(own), origin, shape, local);

    bool found = false;
    for_each_triangle(own, bounds_of(shape, local), [&](const btVector3* corners) {
        btTriangleShape triangle{corners[0], corners[1], corners[2]};
        // Bullet's default margin would give the triangle a thickness, and shapes a little way off
        // would seem to overlap.
        triangle.setMargin(0);
        found = found || convex_overlap(triangle, origin, shape, local);
    });
    return found;
}

}  // namespace talvik
