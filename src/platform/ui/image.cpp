/*
 * Paints a picture, or a plain shape when there is none, in its object's rectangle. `paint`
 * settles the box and the part of the picture to show, then calls the painter in layers: shadow,
 * body, outline. The picture is `raw` if that is set, and otherwise the sprite, which is loaded
 * when first painted and again once its name has changed. In a mirror the padding and a bar's
 * filling change sides.
 */
#include "platform/ui/image.h"

#include "platform/scene/declare.h"
#include "platform/ui/painter.h"

namespace talvik {
namespace {

constexpr color shadow_tint{0.2f, 0.13f, 0.24f, 0.26f};
constexpr float shadow_drop = 0.4f;  // of its blur

// The largest box of the picture's proportions, centred in the given one: for a 50 by 50 picture
// in a 200 by 100 box the scales are 4 and 2, and the smaller makes it 100 by 100.
ui_box with_aspect(const ui_box& box, vec2 picture) {
    const vec2 scales = box.size() / glm::max(picture, 1e-6f);
    const vec2 half = picture * std::min(scales.x, scales.y) * 0.5f;
    return {box.center() - half, box.center() + half};
}

// Moves in the edge opposite the origin: a fill of 0.25 from the right keeps 0.75 to 1 of the
// width.
ui_box filled_part(const ui_box& box, float fill, ui_image::fill_from origin) {
    using from = ui_image::fill_from;
    return {box.at({origin == from::right ? 1 - fill : 0, origin == from::top ? 1 - fill : 0}),
            box.at({origin == from::left ? fill : 1, origin == from::bottom ? fill : 1})};
}

void paint_sliced(ui_painter& painter, const ui_box& box, float border, brush paint) {
    // In a box narrower than two borders these meet in the middle instead of overlapping.
    const vec2 edge = glm::min(vec2{border}, box.size() * 0.5f);
    const std::array cuts{box.low, box.low + edge, box.high - edge, box.high};
    const ui_box whole = paint.uv;
    for (int i = 0; i < 9; ++i) {
        const ivec2 cell{i % 3, i / 3};
        paint.uv = {whole.at(vec2{cell} / 3.0f), whole.at(vec2{cell + 1} / 3.0f)};
        painter.quad({{cuts[cell.x].x, cuts[cell.y].y}, {cuts[cell.x + 1].x, cuts[cell.y + 1].y}}, paint);
    }
}

// A bar that fills from one side fills from the other in a mirror.
ui_image::fill_from mirrored_origin(ui_image::fill_from origin) {
    using enum ui_image::fill_from;
    return origin == left ? right : origin == right ? left : origin;
}

}  // namespace

void ui_image::set_picture(const image& picture) {
    raw = picture.empty() ? texture{} : texture{picture};
}

const texture& ui_image::picture() const {
    if (raw) return raw;
    // The name is stored before the result is known, so an unchanged sprite is not loaded again at
    // each paint.
    if (loaded_name_ != sprite) loaded_ = texture::load(loaded_name_ = sprite);
    return loaded_;
}

void ui_image::paint(ui_painter& painter, const ui_box& whole) const {
    const bool mirrored = painter.current.mirrored;
    ui_box box = padding.mirrored(mirrored).inside(whole);
    if (box.empty() || fill <= 0) return;
    brush paint{tint, bottom_tint.value_or(color{}), picture(), uv};
    if (keep_aspect && !paint.picture) return;  // a place for a picture, not a shape
    if (keep_aspect) box = with_aspect(box, vec2{paint.picture.size()} * glm::abs(uv.size()));
    // The same fitting, done in the picture's fractions: a 200 by 100 box over a 100 by 100
    // picture keeps its full width and the middle half of its height.
    if (crop && paint.picture) paint.uv = with_aspect(uv, box.size() / vec2{paint.picture.size()});
    // After the cropping, since a reversed part would give `with_aspect` a negative scale.
    if (mirrored && mirrors) std::swap(paint.uv.low.x, paint.uv.high.x);

    if (shadow > 0 && tint.a > 0) {
        const color faded = shadow_tint.with_alpha(shadow_tint.a * clamp01(tint.a));
        painter.shadow(box.moved({0, -shadow * shadow_drop}), radius, shadow, faded);
    }
    if (tint.a <= 0) return;
    // The first case that applies wins, so a partly filled image ignores `border`.
    if (fill < 1 && fill_origin == fill_from::clockwise) {
        painter.sector(box, fill, paint);
    } else if (fill < 1) {
        painter.shape(box, radius, paint,
                      filled_part(box, fill, mirrored ? mirrored_origin(fill_origin) : fill_origin));
    } else if (border > 0) {
        paint_sliced(painter, box, border, paint);
    } else if (radius > 0) {
        painter.shape(box, radius, paint);
    } else {
        painter.quad(box, paint);
    }
    if (outline > 0) painter.ring(box, radius, outline, {outline_tint.with_alpha(outline_tint.a * clamp01(tint.a))});
}

TALVIK_COMPONENT(ui_image) {
    type.property("style", [](const ui_image&) { return std::string{}; }, apply_style);
    FIELDS(tint, blocks_pointer, sprite, keep_aspect, crop, mirrors, border, padding, radius, bottom_tint, outline,
           outline_tint);
    FIELDS(shadow, fill, fill_origin);
    // Setting this to false drops the picture from memory; true keeps what is there and cannot
    // bring one back.
    type.property(
        "has_picture", [](const ui_image& shown) { return static_cast<bool>(shown.raw); },
        [](ui_image& shown, bool keep) { shown.raw = keep ? shown.raw : texture{}; });
}

}  // namespace talvik
