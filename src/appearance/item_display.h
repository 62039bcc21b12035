#pragma once

#include "platform/scene/object.h"
#include "state/item_value.h"

namespace talvik {

// The item's model to be looked at: with a photo's own picture, and with whatever the player wrote on it.
// Empty for an item without a model.
object spawn_item_display(const item_value& item, vec3 position, quat rotation, object parent = {});
// What the player wrote on it, cut to what a label has room for.
std::string shown_caption(const item_value& item);

}  // namespace talvik
