#pragma once

#include <string>

#include "platform/scene/component.h"

namespace talvik {

// A spot that shows a stored item in the world.
class cs_spawn_top : public component {
public:
    void f_spawn_top();
    void f_daily_update();

    std::string array_ref;
    int array_id = 0;
    int rack_id = 0;
};

}  // namespace talvik
