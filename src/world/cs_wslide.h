#pragma once

#include "platform/physics/listener.h"
#include "platform/scene/component.h"

namespace talvik {

// The trigger at the end of the water slide or the roller coaster. It gives the camera back, and rewards a shared ride.
class cs_wslide : public component, public physics_listener {
public:
    void on_trigger_enter(object other) override;

private:
    routine f_swimring_enable(object seat);
};

}  // namespace talvik
