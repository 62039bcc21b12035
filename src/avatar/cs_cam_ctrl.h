#pragma once

#include "platform/scene/component.h"

namespace talvik {

// On a camera volume: whether its camera slides along with the player, and on which of the world's axes.
class cs_cam_ctrl : public component {
public:
    bool can_move_x = false;
    bool can_move_z = false;
};

}  // namespace talvik
