#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// One cell of an item screen.
class cs_inv_cell : public component {
public:
    void f_set_sprite(const item_value& item);

    std::vector<std::string> cell_slot;  // the categories that it accepts; first, an outfit cell's code
    item_value cell_value;
    int cell_ref = 0;
    int cell_lock = 0;  // -1 display only, 0 free, 1 locked, 2 busy, from 3 up the intimacy that unlocks it
    vec2 info_pos{};
};

}  // namespace talvik
