// Glyphs are drawn once for each size at which they appear on the screen, and kept in shared pictures.
#pragma once

#include "platform/render/texture.h"
#include "platform/ui/fonts.h"
#include "platform/ui/rect.h"

namespace talvik {

// Small text is unevenly spaced unless glyphs can start between pixels.
inline constexpr int glyph_phases = 3;

struct glyph_request {
    font_glyph glyph;
    int size = 0;        // quarter pixels
    int thickening = 0;  // eighths of a pixel
    int phase = 0;

    auto operator<=>(const glyph_request&) const = default;
};

struct atlas_glyph {
    texture page;  // empty for a blank
    ui_box uv;
    ui_box pixels;  // from the pen
};

atlas_glyph find_glyph(const glyph_request& request);

}  // namespace talvik
