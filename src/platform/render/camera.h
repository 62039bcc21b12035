#pragma once

#include <cstdint>

#include "platform/core/codec.h"
#include "platform/scene/component.h"
#include "platform/storage/image.h"

namespace talvik {

// What a camera shows where nothing is drawn.
enum class backdrop {
    sky,      // or the background colour, in a scene without a sky
    color,    // the background colour
    overlay,  // what the cameras before it drew. An overlay has no fog, and a light of its own without shadows
};
TALVIK_ENUM(backdrop, sky, color, overlay);

inline constexpr int preview_layer = 16;

// Looks along its object's forward axis. Each live camera that is `on_screen` draws, lowest `order` first.
class camera : public component {
public:
    // The first camera on screen that is not an overlay.
    static ref<camera> main();

    // Screen points are pixels, and viewport points 0..1, both from the bottom left. Their z is metres ahead.
    vec3 world_to_screen(vec3 point) const;
    vec3 world_to_viewport(vec3 point) const;
    // The same, for many points while the camera and its view stay as they are: its pose and spread read once.
    struct projector {
        vec3 lens;
        quat inverse_rotation;
        vec2 spread;  // width and height of the view, one metre ahead

        vec3 to_viewport(vec3 point) const;
    };
    projector projection() const;
    vec3 viewport_to_world(vec3 point) const;
    vec2 screen_to_viewport(vec2 point) const;
    ray screen_ray(vec2 point) const;
    // Width over height of its part of the screen.
    float aspect() const;

    // Draws now, without the interface, also when disabled or inactive. The picture is as opaque as `background`
    // where that shows. Black, with a warning, on a machine that cannot draw.
    image take_picture(ivec2 size, int samples = 4) const;

    float field_of_view = 30;  // degrees, vertical
    float near_plane = 0.1f;   // m
    float far_plane = 1000;    // m
    // To what it follows, if anything. What covers that from the lens is cleared from the picture.
    float subject_distance = 0;  // m ahead
    float subject_bearing = 0;   // degrees of yaw from its heading to what it follows, for a lens that looks past it
    // Whom it follows: the people below that root object are never faded for the lens.
    object subject;
    // What the one that it follows stands at and uses, as the cooker that she cooks at: it is never veiled for covering
    // her, and only what of it holds the lens or looms is left out.
    object subject_uses;
    // One bit for each layer that it shows. In data, "layers" or "hidden_layers" lists their numbers.
    uint32_t layer_mask = ~(1u << preview_layer);
    vec4 viewport{0, 0, 1, 1};  // left, bottom, width and height, in fractions of the screen
    backdrop clear = backdrop::sky;
    color background{0, 0, 0, 1};
    int order = 0;
    bool on_screen = true;  // false for one that only takes pictures

    // Screen effects, on what this camera draws. They spare later cameras and the interface.
    bool blur = false;
    bool grayscale = false;
};

}  // namespace talvik
