#include "appearance/sighting.h"

#include "platform/render/camera.h"

namespace talvik {
namespace {

// Heights in lines of a picture 720 lines tall, whatever the window's own: a run plays the same in every window.
constexpr float picture_lines = 720;
constexpr float near_lines = 120;      // from here down, a hand or a strand of hair is a pixel or two across
constexpr float distant_lines = 50;    // from here down, she is a figure a few dozen pixels tall
constexpr float body_height = 1.7f;    // m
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
    const float lines = picture_lines * body_height / (2 * length(offset) * std::tan(glm::radians(field_of_view) / 2));
    if (lines >= near_lines) return sighting::near;
    return lines >= distant_lines ? sighting::far : sighting::distant;
}

sighting sighting_of(object body) {
    const auto view = camera::main();
    if (!view) return sighting::near;
    const object lens = view->self();
    return sighting_of(body.position() + world_up * body_middle, lens.position(), lens.forward(), view->field_of_view);
}

}  // namespace talvik
