#pragma once

#include "platform/scene/object.h"
#include "state/food.h"
#include "state/item_value.h"

namespace talvik {

// The dish on the table at `seat`; that of the dining table at home for any seat that has none of its own.
item_value& dish_at(object seat);
item_value& dish_at_home();
// Whether a prop of this name draws its holder's eyes down, like a book.
bool is_read_in_hand(std::string_view prop_name);
// Hunger and thirst, in each idle tick.
void drain(float& food, float& drink);

}  // namespace talvik
