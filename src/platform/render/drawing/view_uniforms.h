#pragma once

#include <string_view>

#include "platform/render/drawing/daylight.h"
#include "platform/render/drawing/view.h"

namespace talvik {

inline constexpr int most_lamps = 8;
// As many of those as this device can afford.
int lamps_drawn();

// What every shader knows of the camera and the light. `view_block` is the same in GLSL.
struct view_uniforms {
    mat4 to_clip{1};
    mat4 to_far_shadows{1};
    mat4 to_near_shadows{1};
    vec4 shadow_texels;  // m on the ground in the far and the near map; then the same as fractions of each map
    vec4 far_window;     // xy: the middle of what the far map holds, in its coordinates, which repeat
    vec4 eye;            // w: the time, s
    vec4 to_sun;         // w: m that a pixel covers one metre ahead
    vec4 sun;            // w: pixels across the thinnest outline
    vec4 shade;
    vec4 zenith;
    vec4 horizon;
    vec4 fog;                      // start in m, 1 / depth, haze in 1/m, and the number of lamps
    vec4 wind;                     // direction times strength
    vec4 lamp_places[most_lamps];  // w: 1 / range²
    vec4 lamp_colors[most_lamps];
};

inline constexpr std::string_view view_block = R"(
layout(std140) uniform view_uniforms {
    mat4 to_clip, to_far_shadows, to_near_shadows;
    vec4 shadow_texels, far_window, eye, to_sun, sun, shade, zenith, horizon, fog, wind;
    vec4 lamp_places[8], lamp_colors[8];
};
)";

view_uniforms uniforms_for(const view& seen, const daylight& light);
std::vector<bounds> lamp_boxes(const view_uniforms& uniforms);
void bind_uniforms(const view_uniforms& uniforms);

}  // namespace talvik
