#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace talvik {

// The host of the settings, the slots, the report card and the buttons of rides.
class cs_gui_btns : public component {
public:
    static inline bool swing_stop = false;  // the player wants to leave a ride that is still moving

    void f_activate(std::string_view id);
    void f_save_load_cancel();
};

}  // namespace talvik
