#pragma once

#include "appearance/body_motion.h"
#include "platform/scene/component.h"

namespace talvik {

class animator;

// Wags a costume tail, and lets it trail behind the body that wears it.
class cs_tail : public component {
public:
    void on_create() override;
    void on_after_animation() override;

private:
    object parent_body;
    body_motion_source motion_;  // kept, rather than sought among the components in every frame
    ref<animator> tail_animator;
    std::vector<object> bones_;
    float tail_x_current = 0;  // the body's speed, smoothed
    float tail_z_current = 0;  // and its turning rate
};

}  // namespace talvik
