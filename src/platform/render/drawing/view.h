#pragma once

#include <array>

#include "platform/render/camera.h"

namespace talvik {

// The six planes round what a matrix shows.
class frustum {
public:
    explicit frustum(const mat4& to_clip);
    bool touches(const bounds& box) const;

private:
    std::array<vec4, 6> planes_;
};

// One camera as it stands for one picture.
struct view {
    view(const camera& source, glm::ivec4 area);

    vec3 forward() const { return rotation * world_forward; }
    bool shows(object thing) const { return (eye.layer_mask >> thing.layer() & 1) != 0; }
    float distance_to(const bounds& box) const { return distance(position, glm::clamp(position, box.low, box.high)); }

    const camera& eye;
    glm::ivec4 area;  // left, bottom, width and height in pixels
    vec3 position;
    quat rotation;
    mat4 projection;
    mat4 to_clip;
    float pixel_size = 0;  // m that a pixel covers one metre ahead
};

}  // namespace talvik
