#pragma once

#include <optional>

#include "platform/render/texture.h"
#include "platform/storage/assets.h"
#include "platform/storage/image.h"
#include "platform/ui/graphic.h"

namespace talvik {

// A picture, or without one a plain shape. Corners, outline and shadow are geometry, so they are sharp at any size.
class ui_image : public ui_graphic {
public:
    enum class fill_from { left, right, bottom, top, clockwise };

    // Shows a picture from memory, such as a photo, in place of the sprite. An empty one goes back to the sprite.
    void set_picture(const image& picture);
    void paint(ui_painter& painter, const ui_box& box) const override;

    asset_name sprite;          // "ui/icons/close", "item/i30001"
    texture raw;                // shown in place of the sprite while set
    ui_box uv{{0, 0}, {1, 1}};  // the part shown; (0, 0) is the picture's bottom left corner
    bool keep_aspect = false;   // fits the picture inside the rectangle
    bool crop = false;          // fills the rectangle with the picture's middle, unstretched
    bool mirrors = false;       // reversed when laid out in a mirror: a glow that fades from one edge, an arrow
    float border = 0;           // nine-slicing: the picture's outer thirds are drawn this wide
    ui_insets padding;

    float radius = 0;                     // of the corners; a large one gives a pill or a disc
    std::optional<ui_color> bottom_tint;  // a factor on the tint that fades in towards the lower edge
    float outline = 0;                    // its width, inside the edge
    ui_color outline_tint;
    float shadow = 0;  // how far it blurs

    float fill = 1;  // 0..1 of it is shown, for bars; `clockwise` makes it a dial
    fill_from fill_origin = fill_from::left;

private:
    const texture& picture() const;

    mutable std::string loaded_name_;
    mutable texture loaded_;
};
TALVIK_ENUM(ui_image::fill_from, left, right, bottom, top, clockwise);

}  // namespace talvik
