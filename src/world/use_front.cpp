/*
 * Turns an interaction point into the measured face of the thing that it serves, and tests whether
 * feet touch a point and eyes are turned to it. The point's own axes, flattened to the ground,
 * give the frame, and the solid box of its parent or grandparent gives the extent. A caller who
 * keeps the used_box from the search can measure again without searching.
 */
#include "world/use_front.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/queries.h"

namespace talvik {

bool use_reach::touches(vec3 feet, object point) {
    const std::vector<object> near = overlap_sphere(feet + world_up * height, radius);
    return std::ranges::find(near, point) != near.end();
}

// Yaw 0 looks along +Z and 90 along +X, hence x before z in atan2; height plays no part. An origin
// 1 m off in both x and z lies at 45 degrees, so a yaw of 0 faces it and one of -10 does not.
bool use_reach::faces(vec3 eye, float yaw, vec3 origin) {
    return std::abs(delta_angle(yaw, degrees(std::atan2(origin.x - eye.x, origin.z - eye.z)))) < facing_within;
}

vec3 use_front::stand(float aside) const {
    return middle + along * aside + out * (use_reach::body_radius + use_reach::standing_gap);
}

float use_front::facing_yaw() const {
    return degrees(std::atan2(-out.x, -out.z));
}

bool use_front::is_over(vec3 place, float margin) const {
    const vec3 from = place - origin;
    const float x = dot(from, along), z = dot(from, out);
    return x > low.x - margin && x < high.x + margin && z > low.z - margin && z < high.z + margin;
}

namespace {

ref<box_collider> solid_box(object thing) {
    for (const ref<box_collider>& box : thing.get_all<box_collider>())
        if (!box->is_trigger()) return box;
    return {};
}

}  // namespace

std::optional<used_box> used_box_of(object point) {
    object thing = point.parent();
    ref<box_collider> box = thing ? solid_box(thing) : ref<box_collider>{};
    // Moving `thing` up along with the search makes the result name the object that carries the
    // box, whose matrix front_of needs to place it.
    if (!box && thing) box = solid_box(thing = thing.parent());
    if (!box) return std::nullopt;
    return used_box{thing, box};
}

std::optional<use_front> front_of(object point) {
    const std::optional<used_box> used = used_box_of(point);
    if (!used) return std::nullopt;
    return front_of(point, *used);
}

use_front front_of(object point, const used_box& used) {
    const object thing = used.thing;
    use_front front{.thing = thing, .out = normalized(flattened(point.forward()))};
    front.along = normalized(flattened(point.right()));
    const vec3 origin = front.origin = point.position();
    const bounds local = used.box->local_bounds();
    const mat4& placed = thing.world_matrix();
    // Bits 1, 2 and 4 choose high or low in x, y and z: corner 5 is high, low, high. All eight are
    // needed, since a thing turned against its point may have any of them outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 at{corner & 1 ? local.high.x : local.low.x, corner & 2 ? local.high.y : local.low.y,
                      corner & 4 ? local.high.z : local.low.z};
        const vec3 from = vec3{placed * vec4{at, 1}} - origin;
        const vec3 framed{dot(from, front.along), from.y, dot(from, front.out)};
        front.low = glm::min(front.low, framed);
        front.high = glm::max(front.high, framed);
    }
    front.middle = origin + front.along * ((front.low.x + front.high.x) / 2) + front.out * front.high.z;
    front.half_width = (front.high.x - front.low.x) / 2;
    front.top = front.high.y;
    return front;
}

}  // namespace talvik
