#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The hug pillow.
class cs_pillow : public component {
public:
    void f_reset();

    int mode = 0;  // 0 carried, 1 placed or lifted
    object spot;  // the seat that it was placed on
};

}  // namespace talvik
