#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// The stock of the shop or capsule machine whose interaction point it is on. A machine sells only the first.
class cs_shop : public component {
public:
    std::string shop_name = "SHOP";  // its title is the system text "s-" and this
    // Ten places fill the counter's grid; a counter that sells more scrolls it.
    std::vector<item_value> shop_array = std::vector<item_value>(10);
};

}  // namespace talvik
