#pragma once

#include "platform/scene/component.h"

namespace talvik {

// A cooker.
class cs_cook_spot : public component {
public:
    int cook_allow = 1;  // 1 while it may be used
};

}  // namespace talvik
