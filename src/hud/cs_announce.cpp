/*
 * Slides a banner's ribbon and text across each other by easing: activation sets the phase and the
 * starting place, and each frame then moves both until the banner hides itself.
 */
#include "hud/cs_announce.h"

#include "platform/scene/declare.h"
#include "platform/ui/ui.h"

namespace talvik {
namespace {

constexpr float off_screen = 1800;  // canvas units from the middle
constexpr float easing = 3;         // 1/s

}  // namespace

TALVIK_COMPONENT(cs_announce) {
    FIELDS(gui_img, gui_text);
}

void cs_announce::f_activate(cs_message::banner kind) {
    const bool slides = kind != cs_message::banner::standing;
    action_step = slides ? motion::entering : motion::still;
    place(slides ? -off_screen : 0);
}

void cs_announce::on_frame() {
    if (action_step == motion::still) return;
    place(lerp(ribbon_x, action_step == motion::entering ? 0 : off_screen, frame_time * easing));
    if (std::abs(ribbon_x) < 1) action_step = motion::leaving;
    // Easing covers a share of the remaining distance and only nears 1800, so the banner counts as
    // gone from 1790 on.
    if (ribbon_x > off_screen - 10) self().set_active(false);
}

void cs_announce::place(float x) {
    ribbon_x = x;
    set_anchored_position(gui_img, {x, 0});
    set_anchored_position(gui_text, {-x, 0});
}

}  // namespace talvik
