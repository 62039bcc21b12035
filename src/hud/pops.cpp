/*
 * Plays short effects by counting steps, ten to a phase; each changes its control a little per
 * step, then destroys the object or removes itself.
 */
#include "hud/pops.h"

#include "platform/ui/ui.h"

namespace talvik {
namespace {

constexpr int pop_steps = 10;
constexpr float pop_change = 1.0f / pop_steps;  // of scale and of opacity, each step

void swell(object control, float amount) {
    control.set_local_scale(control.local_scale() + vec3{amount, amount, 0});
}

void fade(object graphic) {
    set_opacity(graphic, opacity_of(graphic) - pop_change);
}

}  // namespace

void cs_anim_delete::on_step() {
    // Ten steps up and ten down bring the scale back to its start; the image fades during the
    // second ten.
    if (counter >= 2 * pop_steps) return self().destroy();
    const bool growing = counter++ < pop_steps;
    swell(self(), growing ? pop_change : -pop_change);
    if (!growing) fade(self().child("gui_img"));
}

void cs_anim_scale::on_step() {
    if (counter++ >= pop_steps) return self().destroy();
    swell(self(), pop_change);
    fade(self());
    fade(self().child("gui_img"));
}

void cs_anim_jump::on_step() {
    constexpr float rise = 15;  // canvas units a step
    if (counter >= pop_steps) return remove();
    if (anim_kind == motion::spin) {
        self().turn({0, 0, -360.0f / pop_steps});
    } else {
        // Five steps up and five down: 75 units and back.
        set_anchored_position(self(), anchored_position(self()) + vec2{0, counter < pop_steps / 2 ? rise : -rise});
    }
    ++counter;
}

}  // namespace talvik
