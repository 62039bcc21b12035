#pragma once

#include <span>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

class camera;

// A cooker. It counts the timer down, then turns what is in its rack into a dish. The countdown lasts only as long as
// the level: leave, and the ingredients stay as they were.
class cs_cook_spot : public component {
public:
    // With no minutes, the dish is ready at once.
    void f_cook_start(int minutes);

    int cook_allow = 1;  // 0 while it is cooking

    // What it cooks on: empty for a cooker on a house place without a rack.
    std::span<item_value> slots() const;

private:
    void on_create() override;
    void on_step() override;
    void on_frame() override;
    void f_recipe();
    void show_cooking(bool cooking);
    void show_idle();
    static bool on_her(const camera& view, object sign, float size);

    object obj_trigger_cook;
    object obj_cook_top;  // where the cookware stands and steams
    object obj_cook_timer_text;
    float sign_scale = 0;       // the sign's own, as drawn from a marker's full-size distance or farther
    int cook_timer = 0;         // steps so far
    int cook_timer_target = 0;  // minutes
};

}  // namespace talvik
