#pragma once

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
};

}  // namespace talvik
