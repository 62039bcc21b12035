/*
 * Turns a camera and a pixel area into the matrices and pixel size of one picture, and tests boxes
 * against the six planes drawn from such a matrix.
 */
#include "platform/render/drawing/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace talvik {

frustum::frustum(const mat4& to_clip) {
    const mat4 rows = glm::transpose(to_clip);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps -w <= x <= w, and likewise y and z, so each sum or difference of rows
        // is at least 0 inside.
        planes_[axis] = rows[3] + rows[axis];
        planes_[axis + 3] = rows[3] - rows[axis];
    }
}

bool frustum::touches(const bounds& box) const {
    const vec3 center = box.center(), half = box.size() / 2.0f;
    return std::ranges::all_of(planes_, [&](const vec4& plane) {
        // Judges the box by its corner farthest along the normal, so it is refused only when it
        // lies wholly behind one plane.
        return dot(vec3{plane}, center) + dot(glm::abs(vec3{plane}), half) + plane.w >= 0;
    });
}

view::view(const camera& source, glm::ivec4 area)
    : eye(source), area(area), position(source.self().position()), rotation(source.self().rotation()) {
    const float opening = radians(std::clamp(eye.field_of_view, 0.1f, 179.0f));
    const vec2 size{area.z, area.w};
    projection = glm::perspectiveLH_NO(opening, size.x / size.y, eye.near_plane, eye.far_plane);
    to_clip = projection * inverse(compose(position, rotation, vec3{1}));
    pixel_size = 2 * std::tan(opening / 2) / size.y;
}

}  // namespace talvik
