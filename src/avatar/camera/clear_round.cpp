#include "avatar/camera/clear_round.h"

#include "platform/physics/queries.h"

namespace talvik {

bool clear_round(std::initializer_list<vec3> points, const quat& frame, layer_mask layers) {
    constexpr float rounding = 0.01f;  // m round the box, more than a cast's own ends may stray by
    const quat to_frame = inverse(frame);
    vec3 low{INFINITY}, high{-INFINITY};
    for (const vec3 point : points) {
        const vec3 local = to_frame * point;
        low = min(low, local);
        high = max(high, local);
    }
    return overlap_box(frame * ((low + high) / 2.0f), (high - low) / 2.0f + rounding, frame, {layers, false}).empty();
}

}  // namespace talvik
