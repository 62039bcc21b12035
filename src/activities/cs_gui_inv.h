#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// The item screens, and the rules of the bag.
class cs_gui_inv : public component {
public:
    // Stores the item in the bag. Gives its place, or -1 when there is no room.
    static int f_find_empty(const item_value& item);
    static bool f_inv_find(const item_value& id);
    static bool f_inv_delete(const item_value& item);
    static std::optional<item_value> f_gacha_open(const item_value& capsule);

    void f_inv_appear(std::string_view kind);
    void f_inv_disappear();

    object gui_house;
};

}  // namespace talvik
