// The drawing game scores a drawing by exact colour, so each of its pictures must be coloured only in the crayons'
// own colours: a pixel in any other could never be matched.
#include <set>
#include <tuple>

#include "check/check.h"
#include "minigames/drawing/cs_crayon.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"

namespace talvik::check {
namespace {

constexpr std::string_view panel = "panels/drawing/gui_crayon";

using rgb = std::tuple<int, int, int>;

// Gathers the tints of the toolbar's direct children; a child without an image adds nothing.
std::set<rgb> crayon_colours(object toolbar) {
    std::set<rgb> colours;
    for (const object crayon : toolbar.children()) {
        const auto shown = crayon.get<ui_image>();
        if (!shown || shown->tint == color{1, 1, 1, 1}) continue;  // the eraser
        // Rounds to the nearest whole number, because the pixels are compared exactly: 0.498 * 255
        // is 126.99, which must become 127, where a plain cast would give 126.
        const auto channel = [](float value) { return static_cast<int>(std::nearbyint(value * 255)); };
        colours.insert({channel(shown->tint.r), channel(shown->tint.g), channel(shown->tint.b)});
    }
    return colours;
}

void check_picture(const asset_name& name, const std::set<rgb>& crayons) {
    const auto picture = decode_asset<image>(name);
    if (!picture) return;
    // A wrong size is reported, but the pixels are still checked, over the picture's own width and
    // height.
    if (picture->width != drawing::side || picture->height != drawing::side)
        log_warning("{}.png: is {} x {}, not {} x {}", name, picture->width, picture->height, drawing::side,
                    drawing::side);
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const pixel& each = picture->at(x, y);
            // A fully transparent pixel passes whatever its colour. One that is partly transparent
            // fails even in a crayon's colour, as soft edges would.
            if (each.a == 0) continue;
            if (each.a == 255 && crayons.contains({each.r, each.g, each.b})) continue;
            // Stops at the first wrong pixel, so a picture gives one such warning and not
            // thousands.
            return log_warning("{}.png: the pixel at ({}, {}) is #{:02x}{:02x}{:02x}{:02x}, which no crayon has", name,
                               x, y, each.r, each.g, each.b, each.a);
        }
    }
}

void check_drawing() {
    const object root = spawn(panel);
    const auto game = root.get<cs_crayon>();
    if (!game) return log_warning("{}: has no cs_crayon", panel);
    const std::set<rgb> crayons = crayon_colours(root.find_deep("gui_toolbar"));
    // With no crayons every opaque pixel would be reported, so the pictures are not checked at
    // all.
    if (crayons.empty()) return log_warning("{}: its toolbar has no crayons", panel);
    for (const asset_name* name : {&game->spr_sample1, &game->spr_sample1_col, &game->spr_sample2,
                                   &game->spr_sample2_col, &game->spr_sample3, &game->spr_sample3_col})
        check_picture(*name, crayons);
}

const rule drawing{"drawing", check_drawing};

}  // namespace
}  // namespace talvik::check
