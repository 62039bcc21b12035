// Flat, unlit triangles that others hand to the renderer: the interface on the screen, and text and icons in the world.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/texture.h"

namespace talvik {

struct overlay_vertex {
    vec3 position;                   // on the screen: pixels from the bottom left, and z is ignored
    vec2 uv;                         // (0, 0) is the picture's top left corner
    pixel tint{255, 255, 255, 255};  // straight opacity; multiplies the picture
};

// Both faces are drawn, in the order given.
struct overlay_batch {
    // Corners in order round the quad.
    void add_quad(const overlay_vertex& a, const overlay_vertex& b, const overlay_vertex& c, const overlay_vertex& d);
    // The whole picture, from `center - right - up` to `center + right + up`.
    void add_picture(vec3 center, vec3 right, vec3 up, color tint);

    texture picture;
    std::vector<overlay_vertex> vertices;
    std::vector<uint32_t> indices;
    bool additive = false;

    // On the screen only: left, bottom, right and top in pixels. Nothing is drawn outside.
    std::optional<vec4> scissor;

    // In the world only. Batches are drawn from far to near by `anchor`, and in the order given when it is the same.
    vec3 anchor;
    bool on_top = false;  // shows through whatever stands before it
};

// The camera that world batches are wanted for.
struct overlay_view {
    bool shows(int layer) const { return (layer_mask >> layer & 1) != 0; }

    vec3 position;
    quat rotation;
    uint32_t layer_mask = ~0u;
    vec3 daylight{1};  // factor for a colour that should darken at night
};

pixel to_pixel(color value);
// A white spot that fades toward its rim.
const texture& soft_dot();

// At namespace scope: `const screen_overlay interface{add_panels};`. It is called once for each picture of the screen,
// and its batches are drawn last, in order.
struct screen_overlay {
    using source = void (*)(ivec2 screen_size, std::vector<overlay_batch>& batches);
    explicit screen_overlay(source add_batches);
};

// The same for batches in world coordinates; called for each camera that draws.
struct world_overlay {
    using source = void (*)(const overlay_view& view, std::vector<overlay_batch>& batches);
    explicit world_overlay(source add_batches);
};

// For the renderer's own code.
std::vector<overlay_batch> screen_batches(ivec2 screen_size);
std::vector<overlay_batch> world_batches(const overlay_view& view);

}  // namespace talvik
