// Small steps of the interface that many screens share.
#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace talvik {

// Shows the item screen and fills it with the view of that kind.
void show_item_screen(std::string_view kind);

// Whom an interaction point belongs to.
object owner_of(object point);

void set_anchored_x(object control, float x);
void set_anchored_y(object control, float y);

}  // namespace talvik
