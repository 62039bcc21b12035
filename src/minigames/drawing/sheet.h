// The paper of the drawing game and the rules that paint and score it, apart from any screen, so that tests can play
// strokes on it. Points count pixels from the sheet's bottom left corner, y up.
#pragma once

#include "platform/core/math.h"
#include "platform/storage/image.h"

namespace talvik::drawing {

constexpr int side = 512;  // px: the sheet, the pictures and the saved file are square
// Only the middle can be painted and is scored: the margins are where the panel's hand rests.
constexpr int margin_x = 80;     // px from the left and the right edge
constexpr int margin_y = 32;     // px from the top and the bottom edge
constexpr int crayon_size = 16;  // px: the side of a crayon's square dab
constexpr int eraser_size = 32;  // px

constexpr pixel clear{0, 0, 0, 0};

// The sheet's pixel at (x, y), y up.
pixel& at(image& sheet, int x, int y);
const pixel& at(const image& sheet, int x, int y);

// Open bounds: a point on the margin's edge is outside.
bool paintable(vec2 point, ivec2 size);

// One stroke of the pointer. A point of (0, 0) means that none is under way.
struct stroke {
    vec2 last{0};
    float distance = 0;  // px from `last` to the newest point
};

// Paints a square of `brush` pixels, no blending, centred at the point as the rounding puts it.
void dab(image& sheet, vec2 point, int brush, pixel colour);
// Paints at a point that the pointer reached, and fills the gap from the last one when the pointer moved further than
// the brush is wide. Gives the number of dabs in the gap.
int paint_to(image& sheet, stroke& stroke, vec2 point, int brush, pixel colour);

// The percentage of the picture's coloured pixels that match, less paint on its empty paper; below 0 when the paint
// outside outweighs the picture. 100 for a picture with nothing coloured.
int match(const image& reference, const image& sheet);

// The drawing with the outline laid over it, as it is kept.
image with_outline(const image& sheet, const image& outline);

}  // namespace talvik::drawing
