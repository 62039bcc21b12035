#pragma once

#include <limits>

#include "avatar/character/gait.h"
#include "platform/scene/component.h"

namespace talvik {

class cs_npc;
class nav_agent;
class rigid_body;

// Moves the legs of a body that a path agent or a script moves: the companion's and the townspeople's.
class cs_walk : public component {
public:
    gait walk_state = gait::idle;

private:
    void on_create() override;
    void on_start() override;
    void on_step() override;
    posture own_posture() const;

    ref<animator> animator_comp;
    // Found once: a search through the body's components in every step reads lines that a picture pushed out.
    ref<nav_agent> agent_;
    ref<rigid_body> body_;
    // Whose posture it reads, as asking by name compares it with the player's and the companion's in each step.
    bool companion_ = false;
    ref<cs_npc> townsperson_;
    // m/s that the gaits' pace was last matched to. Nothing else sets it on this body, so while the speed stays the
    // same, as it does for everybody who sits or stands, it is not set again: each set looks the pace up by its name.
    float matched_speed_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace talvik
