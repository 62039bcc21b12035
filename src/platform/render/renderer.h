// Drawing the scene. Without a window the first picture makes an OpenGL context of its own; until then nothing here
// touches the graphics card.
#pragma once

#include "platform/core/math.h"
#include "platform/storage/image.h"

namespace talvik {

struct quality_settings {
    int anti_aliasing = 0;  // samples, clamped to what the device has; software OpenGL filters edges instead
    bool vertical_sync = true;
    bool shadows = true;  // false overrules every light
};
inline quality_settings quality;

// What a picture cost, over all its cameras and passes.
struct draw_figures {
    int triangles = 0;
    int draws = 0;
};

// Once, before the first picture, when a window has made its context current.
void draw_into_window();

// Every camera on screen and then the interface, at `input::screen_size()`, into the window if there is one.
draw_figures draw_frame();
// Of the whole screen, since the start.
inline int64_t pictures_drawn = 0;
// Draws the same now, and gives it as a picture. Black, with a warning, on a machine that cannot draw.
image capture_screen();
// Returns when the device has finished all that it was given; for measuring.
void finish_drawing();

}  // namespace talvik
