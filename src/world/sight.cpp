#include "world/sight.h"

#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "state/codes.h"

namespace talvik {

bool in_sight(vec3 feet) {
    constexpr float heights[] = {0.2f, 0.9f, 1.6f};  // m: feet, waist and head
    constexpr float margin = 0.05f;                  // of the picture, for a body's breadth at its edges
    const auto lens = camera::main();
    if (!lens) return false;
    const vec3 from = lens->self().position();
    // Only walls and the like hide her: people and furniture may pass before the lens.
    const query_filter walls{.layers = only_layers(layer::scenery), .triggers = false};
    for (const float height : heights) {
        const vec3 point = feet + vec3{0, height, 0};
        const vec3 on_picture = lens->world_to_viewport(point);
        const bool framed = on_picture.z > 0 && on_picture.x > -margin && on_picture.x < 1 + margin &&
                            on_picture.y > -margin && on_picture.y < 1 + margin;
        if (framed && !linecast(from, point, walls)) return true;
    }
    return false;
}

bool noticed(vec3 feet) {
    constexpr float unnoticed_beyond = 40;  // m from the lens
    const auto lens = camera::main();
    return lens && distance(lens->self().position(), feet) < unnoticed_beyond && in_sight(feet);
}

}  // namespace talvik
