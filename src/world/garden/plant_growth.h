#pragma once

#include <string>

#include "state/item_value.h"

namespace talvik {

// What a fruit plant keeps in its house slot: "94312/012/100" is the plant 94312 with no fruit on its first spot, an
// unripe one on the second and a ripe one on the third. The slot is the player's file, so every reading is tolerant.
struct plant_growth {
    static constexpr int spots = 3;
    static constexpr int fresh_count = 100;  // kept in the count field, as the item format wants one there

    enum stage : char { none = '0', unripe = '1', ripe = '2' };

    std::string id = "0";
    std::string stages = "000";  // one digit a spot, spot 0 first
    int count = fresh_count;

    // A bare id reads as a plant without fruit. A digit above 2 reads as ripe, anything else that is not a digit as
    // none, and fewer than three digits as none at all.
    static plant_growth read(const item_value& slot);
    item_value value() const;

    stage at(int spot) const { return static_cast<stage>(stages[spot]); }
    // One night: every spot one step nearer ripe.
    void grow();
    // Nothing for a spot that the plant does not have.
    void set(int spot, stage now);
};

}  // namespace talvik
