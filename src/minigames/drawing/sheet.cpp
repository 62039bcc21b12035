/*
 * Does the pixel work of the drawing game: a pointer move becomes square dabs, and the sheet is
 * compared with a sample or merged with its outline. Nothing is kept between calls but the image
 * and the stroke that the caller passes in. Points have y up, and at turns them into image rows: y
 * 0 is row 511 of a 512 px sheet.
 */
#include "minigames/drawing/sheet.h"

#include <cmath>

namespace talvik::drawing {

pixel& at(image& sheet, int x, int y) {
    return sheet.at(x, sheet.height - 1 - y);
}

const pixel& at(const image& sheet, int x, int y) {
    return sheet.at(x, sheet.height - 1 - y);
}

bool paintable(vec2 point, ivec2 size) {
    return point.x > margin_x && point.x < size.x - margin_x && point.y > margin_y && point.y < size.y - margin_y;
}

void dab(image& sheet, vec2 point, int brush, pixel colour) {
    // A 16 px brush at (100, 200) covers x 92 to 107 and y 192 to 207. The loops stop at the
    // sheet's edges, not at the margins, so a dab may spill into a margin, where match does not
    // look.
    const int half = brush / 2;
    const int left = static_cast<int>(std::nearbyint(point.x - half));
    const int bottom = static_cast<int>(std::nearbyint(point.y - half));
    for (int y = std::max(bottom, 0); y < std::min(bottom + brush, sheet.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + brush, sheet.width); ++x) at(sheet, x, y) = colour;
}

int paint_to(image& sheet, stroke& stroke, vec2 point, int brush, pixel colour) {
    const bool under_way = stroke.last != vec2{0};
    if (under_way) stroke.distance = glm::distance(stroke.last, point);
    dab(sheet, point, brush, colour);
    int filled = 0;
    const float steps = stroke.distance / (static_cast<float>(brush) / 2);
    // A 40 px move with a 16 px brush gives 40 / 8 = 5 steps: dabs at 8, 16, 24 and 32 px, the end
    // point being painted already.
    if (under_way && stroke.distance > static_cast<float>(brush) && steps > 1) {
        // Evenly spaced, half a brush apart, so that a fast stroke leaves no holes.
        for (int step = 1; step < static_cast<int>(std::ceil(steps)); ++step, ++filled) {
            const vec2 along = stroke.last + (point - stroke.last) * (static_cast<float>(step) / steps);
            if (paintable(along, {sheet.width, sheet.height})) dab(sheet, along, brush, colour);
        }
    }
    stroke.last = point;
    return filled;
}

int match(const image& reference, const image& sheet) {
    const int width = std::min(reference.width, sheet.width), height = std::min(reference.height, sheet.height);
    if (width <= 2 * margin_x || height <= 2 * margin_y) return 100;
    int examined = 0, background = 0, wrong = 0;
    for (int y = margin_y; y < height - margin_y; ++y) {
        for (int x = margin_x; x < width - margin_x; ++x, ++examined) {
            const pixel wanted = at(reference, x, y), painted = at(sheet, x, y);
            if (wanted.a == 0) {
                ++background;
                wrong += painted.a != 0;
            } else {
                wrong += painted != wanted;
            }
        }
    }
    const int coloured = examined - background;
    // Stray paint adds to wrong but not to coloured: with 1000 coloured pixels, 50 mismatches and
    // 1200 stray ones give 100 - 125 = -25. The division drops the fraction, so 95 wrong of 1000
    // score 91.
    return coloured == 0 ? 100 : 100 - 100 * wrong / coloured;
}

image with_outline(const image& sheet, const image& outline) {
    image kept = sheet;
    // One index walks both images below, so their sizes must agree; otherwise the drawing is
    // returned without an outline.
    if (outline.width != sheet.width || outline.height != sheet.height) return kept;
    for (size_t i = 0; i < kept.pixels.size(); ++i) {
        const pixel over = outline.pixels[i];
        pixel& under = kept.pixels[i];
        const int cover = over.a;
        const auto blend = [cover](int top, int bottom) {
            // Adding 127 rounds to the nearest: black at cover 128 over 200 gives 25527 / 255 =
            // 100, where plain division would give 99.
            return static_cast<uint8_t>((top * cover + bottom * (255 - cover) + 127) / 255);
        };
        under = {blend(over.r, under.r), blend(over.g, under.g), blend(over.b, under.b),
                 static_cast<uint8_t>(cover + under.a * (255 - cover) / 255)};
    }
    return kept;
}

}  // namespace talvik::drawing
