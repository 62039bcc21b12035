// Bullet does not mind which hand space has, so values cross as they are.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace talvik {

inline btVector3 to_bullet(vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform to_bullet(vec3 position, quat rotation) {
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, to_bullet(position)};
}

inline vec3 from_bullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline quat from_bullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btDbvtVolume to_volume(const bounds& box) {
    return btDbvtVolume::FromMM(to_bullet(box.low), to_bullet(box.high));
}

inline bounds bounds_of(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    return {from_bullet(low), from_bullet(high)};
}

inline bounds bounds_of(const btCollisionObject& thing) {
    return bounds_of(*thing.getCollisionShape(), thing.getWorldTransform());
}

// The box that the world holds for a thing in it, a little wider than its shape's: already worked out, so free to read.
inline bounds filed_bounds(const btCollisionObject& thing) {
    const btBroadphaseProxy& box = *thing.getBroadphaseHandle();
    return {from_bullet(box.m_aabbMin), from_bullet(box.m_aabbMax)};
}

// Calls `visit(btVector3* corners)` for the triangles of a mesh shape near a box in the shape's own space.
template <class Visit>
void for_each_triangle(const btCollisionShape& mesh, const bounds& region, Visit visit) {
    struct callback : btTriangleCallback {
        explicit callback(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit& visit;
    } each{visit};
    static_cast<const btConcaveShape&>(mesh).processAllTriangles(&each, to_bullet(region.low), to_bullet(region.high));
}

}  // namespace talvik
