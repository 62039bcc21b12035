// Setting text: breaking it into lines, shrinking it to fit, and placing its glyphs.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/fonts.h"
#include "platform/ui/markup.h"
#include "platform/ui/rect.h"

namespace talvik {

struct text_request {
    std::string text;
    vec2 room;  // may be infinite, with `top_left`
    float size = 36;
    float min_size = 0;
    float line_height = 1;
    ui_align align = ui_align::top_left;
    bool wrap = true;
    bool rich = true;

    bool operator==(const text_request&) const = default;
};

// Positions count from the room's top left corner, with y up.
struct text_block {
    struct placed_glyph {
        font_glyph glyph;
        vec2 pen;
        character_style style;
    };

    std::vector<placed_glyph> glyphs;
    std::vector<vec2> carets;  // before each character and after the last, at the middle of the line
    vec2 extent;
    float size = 0;  // after shrinking
    int lines = 0;
};

text_block set_text_block(const text_request& request);

}  // namespace talvik
