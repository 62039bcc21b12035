#include "appearance/sighting.h"

#include "platform/render/camera.h"

namespace talvik {
namespace {

constexpr float near_within = 25;      // m from the lens
constexpr float reach = 1.2f;          // m from a body's middle to the tips of her raised hands, with room to spare
constexpr float widest_screen = 2.4f;  // width over height: the picture's corners lie within this on any screen
constexpr float body_middle = 0.9f;    // m above the feet

}  // namespace

sighting sighting_of(vec3 centre, vec3 lens, vec3 forward, float field_of_view) {
    const vec3 offset = centre - lens;
    // The picture lies within a cone round the view through its corners; the screen's own shape is left out, so
    // that a run plays the same in every window.
    const float half_angle =
        std::atan(std::tan(glm::radians(field_of_view) / 2) * std::sqrt(1 + widest_screen * widest_screen));
    const float along = dot(offset, forward);
    const float aside = length(offset - along * forward);
    // How far outside the cone's side she stands, or less, when behind the lens.
    const float outside = aside * std::cos(half_angle) - along * std::sin(half_angle);
    if (outside > reach) return sighting::out_of_view;
    return length(offset) < near_within ? sighting::near : sighting::far;
}

sighting sighting_of(object body) {
    const auto view = camera::main();
    if (!view) return sighting::near;
    const object lens = view->self();
    return sighting_of(body.position() + world_up * body_middle, lens.position(), lens.forward(), view->field_of_view);
}

}  // namespace talvik
