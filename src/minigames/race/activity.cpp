// The 100 m race on the college track, in sports kit, during the morning classes.
#include "state/activity.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "minigames/race/cs_100m.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void propose_race(cs_action& point) {
    constexpr float class_begins = 9, class_ends = 11;  // h
    if (!require_needs(point)) return;
    const float hour = cs_main::player.timecount;
    if (hour < class_begins || hour > class_ends) return cs_message::f_gui_message("notnow");
    propose(point, "100mreq", "t-sports", "sports");
}

void start_race() {
    if (const auto race = cs_action::date_spot.get<cs_100m>()) race->f_event_start();
}

// Broken off: no time, no points. The close-all has already put the event's panel back up while the race still ran.
void close_race() {
    cs_100m::f_clear();
    cs_hud::f_vr_disable();
}

}  // namespace

TALVIK_ACTIVITY(race) {
    activity.screens = {"100m"};
    activity.event = event_game::race;
    activity.score_display = activity::scores::counter;
    activity.panels = {{"panels/race/run_buttons", activity::panel::layer::screens, &cs_run_btns::gui_run},
                       {"panels/race/result", activity::panel::layer::screens, &cs_100m::gui_result}};
    activity.close = close_race;
    activity.uses = {{"100m", propose_race}};
    activity.confirmations = {{"100mreq", start_race}};
}

}  // namespace talvik
