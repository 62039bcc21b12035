#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/graphic.h"

namespace talvik {

struct text_block;

// Text in any script: give it in reading order, unshaped. It may hold <color='yellow'>...</color> (also "#rrggbbaa" or
// a theme colour) and <b>...</b>; anything else in angle brackets is shown as it stands.
class ui_text : public ui_graphic {
public:
    ui_text();

    // The room that it needs at its full size, padding included, when it may be this wide.
    vec2 measure(float width = INFINITY) const;
    // Its lines as they are set in a rectangle of this size. Laid out in a mirror (as when last drawn), what is aligned
    // to the left is aligned to the right.
    const text_block& block(vec2 room) const;
    // Where its lines are set: the rectangle less the padding, whose left and right change places in a mirror.
    ui_box inner_box(const ui_box& box) const;
    void paint(ui_painter& painter, const ui_box& box) const override;
    int paint_order() const override { return 1; }

    std::string text;
    std::string key;  // while set, `text` follows this system text in the current language
    float size = 36;
    float min_size = 12;  // it shrinks as far as this to fit its rectangle; 0 never shrinks
    ui_align align = ui_align::center;
    bool wrap = true;
    bool bold = false;
    bool rich = true;          // false shows tags too
    float line_height = 1.3f;  // times the size
    ui_insets padding;
    float outline = 0;  // its width; for text over the world
    ui_color outline_tint{0.18f, 0.17f, 0.23f};

private:
    void on_enable() override;
    void on_frame() override;

    struct cache;
    mutable std::shared_ptr<cache> set_, measured_;
    mutable bool mirrored_ = false;
};

// What the player typed, made safe to put inside a text with tags: it shows exactly as typed.
std::string literal_text(std::string_view typed);
// A word set into a sentence, such as a name, in its own direction: a Latin name that begins an Arabic sentence
// leaves the sentence reading from the right.
std::string isolated_text(std::string_view markup);

// How a `key` becomes a text. Until this is set, a key shows as itself.
void set_text_lookup(std::function<std::string(std::string_view key)> lookup);

}  // namespace talvik
