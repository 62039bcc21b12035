#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// The stock of the shop or capsule machine whose interaction point it is on. A machine sells only the first.
class cs_shop : public component {
public:
    std::string shop_name = "SHOP";  // its title is the system text "s-" and this
    std::array<item_value, 10> shop_array;
};

}  // namespace talvik
