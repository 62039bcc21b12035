#pragma once

#include "avatar/character/gait.h"
#include "platform/scene/component.h"

namespace talvik {

// Moves the legs of a body that a path agent or a script moves: the companion's and the townspeople's.
class cs_walk : public component {
public:
    gait walk_state = gait::idle;

private:
    void on_create() override;
    void on_step() override;

    ref<animator> animator_comp;
};

}  // namespace talvik
