#pragma once

#include <string_view>

#include "platform/scene/object.h"
#include "state/item_value.h"

namespace talvik {

// An item's model below `parent`, with the pictures, materials and tints of its catalogue entry. Empty for an item
// that has no entry or no picture. `model` stands in for the entry's own.
object spawn_item_model(const item_value& item, object parent = {}, std::string_view model = {});
// Gives a model that is already there the item's pictures, materials and tints.
void paint_item_model(object model, const item_value& item);

// Takes a worn or held object out of sight at once, destroys it and empties the handle.
void discard(object& worn);

}  // namespace talvik
