/*
 * Each shorthand looks up one component on the object and reads or writes a field of it. Without
 * that component the setters do nothing and the getters give zero.
 */
#include "platform/ui/ui.h"

namespace talvik {

void set_text(object label, std::string text) {
    const auto found = label.get<ui_text>();
    if (!found) return;
    found->text = std::move(text);
    // A key left in place would overwrite the new text at the label's next frame.
    found->key.clear();
}

void set_sprite(object picture, std::string_view sprite) {
    if (const auto found = picture.get<ui_image>()) found->sprite = std::string{sprite};
}

void set_tint(object graphic, color tint) {
    if (const auto found = graphic.get<ui_graphic>()) found->tint = tint;
}

void set_opacity(object graphic, float opacity) {
    // Only the alpha changes, so the colour set by `set_tint` stays.
    if (const auto found = graphic.get<ui_graphic>()) found->tint.a = opacity;
}

float opacity_of(object graphic) {
    const auto found = graphic.get<ui_graphic>();
    return found ? found->tint.a : 0;
}

void set_anchored_position(object control, vec2 position) {
    if (const auto rect = control.get<ui_rect>()) rect->position = position;
}

vec2 anchored_position(object control) {
    const auto rect = control.get<ui_rect>();
    return rect ? rect->position : vec2{};
}

}  // namespace talvik
