/*
 * Converts points between world, viewport and screen, picks the main camera, and exposes the layer
 * mask to data as lists of numbers. The conversions rest on the view's spread one metre ahead,
 * which scales with depth, and on the viewport's rectangle in pixels. Both are worked out anew
 * from the fields and the screen size at each call, except in a projector, which keeps its copy.
 */
#include "platform/render/camera.h"

#include "platform/input/input.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

constexpr int layer_count = 32;

template <bool Shown>
std::vector<int> list_layers(const camera& eye) {
    std::vector<int> layers;
    for (int layer = 0; layer < layer_count; ++layer) {
        if (((eye.layer_mask >> layer & 1) != 0) == Shown) layers.push_back(layer);
    }
    return layers;
}

// Replaces the whole mask: listing only 16 as hidden shows every other layer, and listing only 16
// as shown hides every other.
template <bool Shown>
void set_layers(camera& eye, const std::vector<int>& layers) {
    uint32_t listed = 0;
    for (const int layer : layers) {
        // Checked before the shift, which is undefined for a negative count or one of 32 and more.
        if (layer < 0 || layer >= layer_count) detail::refuse_name("layer", std::to_string(layer));
        listed |= 1u << layer;
    }
    eye.layer_mask = Shown ? listed : ~listed;
}

vec2 viewport_corner(const camera& eye) {
    return vec2{eye.viewport} * vec2{input::screen_size()};
}

vec2 viewport_size(const camera& eye) {
    // At least one pixel each way, so that the divisions by this size stay finite for an empty
    // viewport.
    return glm::max(vec2{eye.viewport.z, eye.viewport.w} * vec2{input::screen_size()}, 1.0f);
}

// Width and height of the view, one metre ahead.
vec2 view_spread(const camera& eye) {
    // With a field of view of 90 degrees the view is 2 m high at one metre, and twice as wide if
    // the aspect is 2.
    return 2 * std::tan(radians(eye.field_of_view) / 2) * vec2{eye.aspect(), 1};
}

}  // namespace

TALVIK_COMPONENT(camera) {
    FIELDS(field_of_view, near_plane, far_plane, subject_distance, viewport, clear, background, order, on_screen, blur,
           grayscale);
    type.property("layers", list_layers<true>, set_layers<true>);
    type.property("hidden_layers", list_layers<false>, set_layers<false>);
}

ref<camera> camera::main() {
    camera* first = nullptr;
    for_each_live<camera>([&](camera& eye) {
        // Of equal orders, the one visited first stays.
        if (eye.on_screen && eye.clear != backdrop::overlay && (!first || eye.order < first->order)) first = &eye;
    });
    return first;
}

float camera::aspect() const {
    const vec2 size = viewport_size(*this);
    return size.x / size.y;
}

vec3 camera::world_to_viewport(vec3 point) const {
    return projection().to_viewport(point);
}

camera::projector camera::projection() const {
    return {self().position(), inverse(self().rotation()), view_spread(*this)};
}

vec3 camera::projector::to_viewport(vec3 point) const {
    constexpr float nearest = 1e-5f;  // m; keeps a point beside the camera finite
    const vec3 seen = inverse_rotation * (point - lens);
    // Only the divisor is kept from zero; the z returned is the true depth. Behind the camera it
    // is negative and x and y come out mirrored, so check z before using them. With a spread of 2,
    // a point 1 m right and 2 m ahead lands at x = 1 / 4 + 0.5 = 0.75.
    const float depth = std::abs(seen.z) < nearest ? nearest : seen.z;
    return {vec2{seen} / (spread * depth) + 0.5f, seen.z};
}

vec3 camera::viewport_to_world(vec3 point) const {
    // Here z is depth along the forward axis, not distance from the lens: x = 0.75 and z = 2 with
    // a spread of 2 give 1 m right, 2 m ahead.
    return self().position() + self().rotation() * (vec3{(vec2{point} - 0.5f) * view_spread(*this), 1} * point.z);
}

vec3 camera::world_to_screen(vec3 point) const {
    const vec3 seen = world_to_viewport(point);
    return {viewport_corner(*this) + vec2{seen} * viewport_size(*this), seen.z};
}

vec2 camera::screen_to_viewport(vec2 point) const {
    return (point - viewport_corner(*this)) / viewport_size(*this);
}

ray camera::screen_ray(vec2 point) const {
    const vec3 heading{(screen_to_viewport(point) - 0.5f) * view_spread(*this), 1};
    // Normalized, so that lengths along the ray are metres even towards the corners of the view.
    return {self().position(), self().rotation() * normalized(heading)};
}

}  // namespace talvik
