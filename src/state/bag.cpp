/*
 * Puts one item into the bag: onto a stack where the item may stack, otherwise into the first
 * empty cell.
 */
#include "state/bag.h"

#include <algorithm>

#include "state/cs_main.h"

namespace talvik {

int stack_size(const item_value& item) {
    // A count of 0 still means one item, so the next to join it makes 2.
    return std::max(item.count(), 1);
}

item_value stack_of(const item_value& item, int count) {
    return count > 0 ? item.with(0, count) : item_value{};
}

int store_in_bag(const item_value& item) {
    auto& bag = cs_main::storage.inventory;
    if (item.listed_in(cs_main::stack_allow)) {
        // Only a bare id joins a stack: the last one with room.
        for (int place = std::ssize(bag) - 1; place >= 0; --place) {
            // A stack of 98 takes the item and becomes 99; a full one is passed over.
            if (bag[place].id() != item.text() || stack_size(bag[place]) >= largest_stack) continue;
            bag[place] = stack_of(item, stack_size(bag[place]) + 1);
            return place;
        }
    }
    const auto empty = std::ranges::find_if(bag, &item_value::empty);
    // The bag is unchanged here, so the caller still has the item to deal with.
    if (empty == bag.end()) return -1;
    *empty = item;
    return static_cast<int>(empty - bag.begin());
}

}  // namespace talvik
