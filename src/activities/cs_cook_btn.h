#pragma once

#include <span>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// The start button of the cooking screen.
class cs_cook_btn : public component {
public:
    void f_timer_reset();

    object cook_spot;
    std::span<item_value> cook_array;
};

}  // namespace talvik
