#pragma once

#include "platform/scene/component.h"

namespace talvik {

// Closes what the clips and the leaning leave between two pairs of lips, and keeps one face out of the other, by the
// smallest turn of both backs and heads. It is added to one of the two, and removes itself once they have parted.
class cs_kiss_fit : public component {
public:
    void on_after_animation() override;

    object partner;
    float lip_gap = 0;  // m, as drawn

private:
    float closeness = 0;  // 0..1 of the way to touching
};

}  // namespace talvik
