/*
 * Lays out text for a control and paints it glyph by glyph as quads from the atlas. Measuring and
 * setting each keep their latest block, and lay the text out again only when the request differs.
 * Painting first records whether the painter is mirrored, since the alignment and the padding
 * depend on it. While a key is set, the text is looked up anew in each frame.
 */
#include "platform/ui/text.h"

#include "platform/scene/declare.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_block.h"

namespace talvik {
namespace {

constexpr float bold_thickening = 0.015f;  // of the size

std::function<std::string(std::string_view)> text_lookup;

// `pen` is in the control's space and `thickening` in its units.
void paint_glyph(ui_painter& painter, font_glyph glyph, vec2 pen, float size, float thickening, color tint) {
    const float density = painter.density();
    // Sizes are rounded to quarter pixels and thickening to eighths, so nearly equal sizes make
    // the same request: 36 units at density 2 ask for 288.
    glyph_request request{glyph, round_to_int(size * density * 4), round_to_int(thickening * density * 8)};
    const ui_transform& transform = painter.current.transform;
    if (transform.axes == glm::mat2{1}) {
        // Unscaled text lands exactly on the screen's pixels.
        const vec2 exact = transform(pen) * density + vec2{0.5f / glyph_phases, 0.5f};
        // The offsets added above turn this floor into rounding, to the nearest phase across and
        // the nearest pixel down. With four phases, x = 10.30 becomes 10.425: pixel 10, phase 1.
        const vec2 whole = glm::floor(exact);
        request.phase = floor_to_int((exact.x - whole.x) * glyph_phases);
        pen = whole / density - transform.origin;
    }
    const atlas_glyph found = find_glyph(request);
    if (!found.page) return;
    painter.quad(ui_box{found.pixels.low / density, found.pixels.high / density}.moved(pen),
                 {.tint = tint, .picture = found.page, .uv = found.uv});
}

}  // namespace

struct ui_text::cache {
    // The reference holds only until the next call with another request, which replaces the kept
    // block.
    static const text_block& get(std::shared_ptr<cache>& kept, const text_request& wanted) {
        if (!kept || kept->request != wanted) kept = std::make_shared<cache>(cache{wanted, set_text_block(wanted)});
        return kept->block;
    }

    text_request request;
    text_block block;
};

ui_text::ui_text() {
    blocks_pointer = false;
}

vec2 ui_text::measure(float width) const {
    const vec2 room{width - padding.total().x, INFINITY};
    // A least size of 0 prevents shrinking, and `top_left` keeps the infinite height out of the
    // glyphs' positions.
    const text_request request{text, room, size, 0, line_height, ui_align::top_left, wrap, rich};
    return cache::get(measured_, request).extent + padding.total();
}

const text_block& ui_text::block(vec2 room) const {
    // Whole units, or a moving rectangle's rounding errors would set the text anew in every frame.
    const vec2 inner = glm::ceil(room - padding.total() - 0.005f);
    const ui_align placed = mirrored_ ? mirrored(align) : align;
    return cache::get(set_, {text, inner, size, min_size, line_height, placed, wrap, rich});
}

ui_box ui_text::inner_box(const ui_box& box) const {
    return padding.mirrored(mirrored_).inside(box);
}

void ui_text::paint(ui_painter& painter, const ui_box& box) const {
    mirrored_ = painter.current.mirrored;
    if (text.empty() || tint.a <= 0) return;
    const text_block& set = block(box.size());
    const vec2 top_left = inner_box(box).at({0, 1});
    const auto paint_all = [&](float widening, auto tint_of) {
        for (const text_block::placed_glyph& each : set.glyphs) {
            const float thickening = widening + (bold || each.style.bold ? bold_thickening * set.size : 0);
            const color shade = tint_of(each.style);
            paint_glyph(painter, each.glyph, top_left + each.pen, set.size, thickening,
                        shade.with_alpha(shade.a * clamp01(tint.a)));
        }
    };
    // The whole outline goes first, so that no glyph's outline covers its neighbour's face.
    if (outline > 0) paint_all(outline, [&](const character_style&) { return outline_tint; });
    // Opacity is multiplied in by `paint_all`; keeping it here too would turn 0.5 into 0.25.
    paint_all(0, [&](const character_style& style) { return style.tint.value_or(tint.with_alpha(1)); });
}

void ui_text::on_enable() {
    on_frame();
}

void ui_text::on_frame() {
    if (!key.empty()) text = text_lookup ? text_lookup(key) : key;
}

void set_text_lookup(std::function<std::string(std::string_view key)> lookup) {
    text_lookup = std::move(lookup);
}

TALVIK_COMPONENT(ui_text) {
    // A style can be set but not read back, as `apply_style` keeps no name.
    type.property("style", [](const ui_text&) { return std::string{}; }, apply_style);
    FIELDS(tint, blocks_pointer, text, key, size, min_size, align, wrap, bold, rich, line_height, padding);
    FIELDS(outline, outline_tint);
}

}  // namespace talvik
