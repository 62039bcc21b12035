// Small steps of the interface that many screens share.
#pragma once

#include <string_view>

#include "hud/item_screen.h"
#include "platform/scene/object.h"

namespace talvik {

// Whom an interaction point belongs to.
object owner_of(object point);

void set_anchored_x(object control, float x);
void set_anchored_y(object control, float y);

}  // namespace talvik
