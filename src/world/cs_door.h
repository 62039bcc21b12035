#pragma once

#include <string>

#include "platform/scene/component.h"

namespace talvik {

// A sliding door.
class cs_door : public component {
public:
    enum class state { closed, opening, open, closing };

    void f_door();

    state door_state = state::closed;
    float move_target = 0;
    std::string door_lock = "0";  // "0" unlocked, "1" locked, else the id of its key
};

}  // namespace talvik
