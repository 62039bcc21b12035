// Small effects that act once when added to a control: `button.add<cs_anim_jump>()`.
#pragma once

#include "platform/scene/component.h"

namespace talvik {

// Swells, shrinks away, and destroys its object.
class cs_anim_delete : public component {
public:
    void on_step() override;

private:
    int counter = 0;
};

// Swells while it fades, and destroys its object.
class cs_anim_scale : public component {
public:
    void on_step() override;

private:
    int counter = 0;
};

// One hop or one full turn, after which the component removes itself.
class cs_anim_jump : public component {
public:
    enum class motion { hop, spin };

    void on_step() override;

    motion anim_kind = motion::hop;

private:
    int counter = 0;
};

}  // namespace talvik
