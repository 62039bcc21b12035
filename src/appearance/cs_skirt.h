#pragma once

#include "appearance/body_motion.h"
#include "platform/scene/component.h"

namespace talvik {

class cs_clothes;

// Swings the skirt of the body that it is on, as that turns.
class cs_skirt : public component {
public:
    void on_after_animation() override;

    bool plain_skirt = true;  // false for a long one, which swings less at the hips and more at the hem

private:
    // Kept, rather than sought among the components in every frame.
    ref<cs_clothes> clothes_;
    body_motion_source motion_;
    float swing_ = 0;  // the turning rate, smoothed
};

}  // namespace talvik
