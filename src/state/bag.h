// The rules of the player's bag, `cs_main::storage.inventory`: where an item goes, and how items of one id stack.
#pragma once

#include "state/item_value.h"

namespace talvik {

inline constexpr int largest_stack = 99;  // items of one id in one cell

// At least 1.
int stack_size(const item_value& item);
// Empty for none.
item_value stack_of(const item_value& item, int count);

// Stores the item, on a stack if it can. Gives its place, or -1 when there is no room.
int store_in_bag(const item_value& item);

}  // namespace talvik
