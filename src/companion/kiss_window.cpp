/*
 * Keeps the wait for a kiss in cs_main::kiss_counter: open_if_earned sets it to 7200, count_down
 * takes one off per call, and take_offence puts it back to 0, which means that she is not waiting.
 */
#include "companion/kiss_window.h"

#include "companion/cs_chara.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik::kiss_window {
namespace {

constexpr int patience = 7200;      // steps
constexpr float good_day = 15;      // intimacy gained today
constexpr float walking_away = 50;  // m

}  // namespace

bool is_open() {
    return cs_main::kiss_counter > 1;
}

void open_if_earned() {
    gstats& partner = cs_main::partner();
    if (partner.kissready != 0 || partner.dayscore <= good_day) return;
    partner.kissready = 1;
    cs_main::kiss_counter = patience;
}

void count_down(object partner) {
    // At 1 the window already counts as closed, and this call charges for it, without the spoken
    // line during a date or a kiss. The reset to 0 keeps the charge from repeating.
    if (cs_main::kiss_counter == 1) return take_offence(!scene_sets_mood());
    if (cs_main::kiss_counter < 1) return;
    --cs_main::kiss_counter;
    const object player = cs_main::obj_player;
    if (player && distance(player.position(), partner.position()) > walking_away) take_offence();
}

void take_offence(bool aloud) {
    if (aloud) ui().say("baka");
    ui().show(cs_main::f_intimacy_effect(-1));
    cs_main::kiss_counter = 0;
    if (cs_chara::behavior == companion_behavior::wait) cs_chara::behavior = companion_behavior::follow;
}

bool scene_sets_mood() {
    return is_any(cs_main::gui_state, "date", "kiss");
}

}  // namespace talvik::kiss_window
