#pragma once

#include <optional>
#include <span>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace talvik {

class camera;
class mesh_renderer;

// Where the bubbles over interaction points are drawn on the screen.
namespace markers {

constexpr float quad_size = 0.26f;      // m; the marker's picture, tail and all
constexpr float bubble_across = 0.18f;  // m; its white face inside the ring, which a finger aims at
constexpr float full_size_from = 3;     // m; any nearer and a bubble would swell over the picture
// The bubble of the point that the use button stands for is drawn this much larger, and lit.
constexpr float offered_growth = 1.2f;

// Its scale at `distance` m from a lens of that vertical field of view. Nearer than `full_size_from` it shrinks with
// the distance, so that it keeps one size on the screen; by touch it never shrinks below a fingertip's width.
float scale(float distance, float field_of_view, bool by_touch);

// Half the width in px that a marker of that scale is drawn, `depth` m before a lens, on a screen `screen_height` px
// high.
float radius_on_screen(float marker_scale, float depth, float field_of_view, float screen_height);

// Where a marker of `radius` px, centred at `at`, is drawn so that no box covers it: moved the least way out of each
// box that it meets, and never off the screen of that size. All in pixels.
vec2 clear_of(vec2 at, float radius, std::span<const ui_box> boxes, vec2 screen);

// All the meshes of a thing and of what it holds, kept for the last thing asked while no object or component anywhere
// comes, goes or moves among its parents: gathered afresh, her hundreds of bones and parts were some 300 cold lines a
// frame in the district. Valid until the next call for another thing, or until such a change.
std::span<const ref<mesh_renderer>> meshes_of(object thing);

// Where a thing's meshes, by their bounds, lie in the camera's picture, in viewport points: none for one without
// meshes, or reaching behind the lens.
std::optional<ui_box> picture_box(const camera& view, object thing);
// The same of those meshes, such as all that a thing holds, gathered once for many boxes.
std::optional<ui_box> picture_box(const camera& view, std::span<const ref<mesh_renderer>> meshes);

}  // namespace markers

}  // namespace talvik
