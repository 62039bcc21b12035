// The whole interface toolkit; docs/interface.md explains it.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll.h"
#include "platform/ui/text.h"

namespace talvik {

// Shorthands for an object's own text, image and rectangle. Like objects, they ignore what is missing.
void set_text(object label, std::string text);
void set_sprite(object picture, std::string_view sprite);
void set_tint(object graphic, color tint);  // of its first graphic
void set_opacity(object graphic, float opacity);
float opacity_of(object graphic);
void set_anchored_position(object control, vec2 position);
vec2 anchored_position(object control);

}  // namespace talvik
