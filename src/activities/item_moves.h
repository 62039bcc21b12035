// What happens when one cell's item is dropped on another. No move makes or loses an item, except that the bin destroys
// one and a capsule turns into its prize.
#pragma once

#include "state/bag.h"
#include "state/item_value.h"

namespace talvik {

class cs_inv_cell;

bool in_equipment_view();

void move_item(cs_inv_cell& source, cs_inv_cell& target);

}  // namespace talvik
