#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"

namespace talvik {

struct character_style {
    std::optional<color> tint;
    bool bold = false;
};

// A text without its tags, and the style that they gave each character.
struct styled_text {
    std::u32string characters;
    std::vector<character_style> styles;
};

// An unclosed tag holds to the end, and a closing tag with nothing to close is dropped.
styled_text read_markup(std::string_view source, bool rich);

}  // namespace talvik
