#pragma once

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// One entry of a shop.
class cs_shop_btn : public component {
public:
    item_value cell_value;
    int cell_price = 0;
    vec2 info_pos{};
};

}  // namespace talvik
