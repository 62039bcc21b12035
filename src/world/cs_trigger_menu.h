#pragma once

#include <string>

#include "platform/scene/component.h"

namespace talvik {

// The activity that a seat offers.
class cs_trigger_menu : public component {
public:
    void f_trigger_action();

    std::string action;
    bool first_run = true;
};

}  // namespace talvik
