#pragma once

#include <span>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// The timer and the start button of the cooking view.
class cs_cook_btn : public component {
public:
    // A minute less or more. Each repeats until `f_timer_stop`.
    void f_btn_timer_l() { step_timer(-1); }
    void f_btn_timer_r() { step_timer(1); }
    void f_timer_stop() { repeat_ = 0; }
    void f_timer_reset();
    void f_btn_start();

    // Given by whoever opens the view.
    object cook_spot;
    std::span<item_value> cook_array;

    int cook_timer = 0;  // minutes

private:
    void on_step() override;
    void step_timer(int direction);
    bool needs_timer() const;
    std::string_view obstacle() const;

    int repeat_ = 0;            // the direction that is being held
    int repeat_steps_ = 0;      // until it steps again
    int counter = 0;            // steps left of showing a refusal
    std::string_view refusal_;  // the message key that the hint's line shows in its place, if any
};

}  // namespace talvik
