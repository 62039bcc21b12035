// The game's fonts, as one chain in which each character takes the first font that has it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/storage/image.h"

namespace talvik {

struct font_glyph {
    int font = 0;
    uint32_t index = 0;

    auto operator<=>(const font_glyph&) const = default;
};

// Lengths are fractions of the text's size.
struct shaped_glyph {
    font_glyph glyph;
    int character = 0;  // the first of those that it stands for
    float advance = 0;
    vec2 offset;
};

// The file of the first font in the chain that has the character; empty when none has it, and a box is drawn.
std::string_view font_for(char32_t character);
// Whether its first letter is of a right-to-left script.
bool is_right_to_left(std::u32string_view text);
// One line's glyphs, from left to right.
std::vector<shaped_glyph> shape(std::u32string_view line, bool right_to_left);

struct glyph_picture {
    image coverage;  // white, with the shape in its opacity
    ivec2 top_left;  // from the pen, y up
};

// All in pixels: the text's size, how much the strokes are thickened on each side, and a shift to the right.
glyph_picture rasterize(font_glyph glyph, float size, float thickening, float shift);

}  // namespace talvik
