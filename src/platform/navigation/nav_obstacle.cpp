#include "platform/navigation/nav_obstacle.h"

#include "platform/scene/declare.h"

namespace talvik {

TALVIK_COMPONENT(nav_obstacle) {
    FIELDS(radius, height, carve, firm);
}

namespace {

constexpr float settling = 0.5f;  // s at rest before it carves, since that costs about a millisecond

}  // namespace

vec3 nav_obstacle::settle_where_placed() {
    resting_at_ = self().position();
    rested_ = settling;
    return resting_at_;
}

std::optional<vec3> nav_obstacle::track() {
    constexpr float stir = 0.1f;  // m; less than this is not moving
    rested_ += frame_time;
    if (distance(self().position(), resting_at_) > stir) {
        resting_at_ = self().position();
        rested_ = 0;
        asked_ = false;
    }
    return (carve || asked_) && rested_ >= settling ? std::optional{resting_at_} : std::nullopt;
}

}  // namespace talvik
