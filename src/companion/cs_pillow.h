#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The hug pillow, which stands in for a companion: it has her kiss window and her mood. While it is carried it bends
// out of the way of the player's legs, and leans into a kiss.
class cs_pillow : public component {
public:
    // Straightens it, for whoever puts it down.
    void f_reset();

    int mode = 0;  // 0 carried, 1 placed or lifted
    object spot;   // the seat that it was placed on

private:
    void on_create() override;
    void on_step() override;
    void on_after_animation() override;

    bool carried() const { return mode == 0; }
    void update_mood();
    void spawn_heart();

    object pbone, hbone;  // its lower half and its head
    object trigger_pillow;
    int mood_counter = 5;       // steps to the next update
    int ico_spawn_counter = 0;  // updates since the last chance of a heart
};

}  // namespace talvik
