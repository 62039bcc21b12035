#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The roller-coaster cart.
class cs_cart : public component {
public:
    void f_rc_start();

    int cart_step = 0;
};

}  // namespace talvik
