// The 100 m race on the college track, in sports kit, during the morning classes.
#include "state/activity.h"
#include "hud/actions.h"
#include "hud/cs_message.h"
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

}  // namespace

TALVIK_ACTIVITY(race) {
    activity.event = event_game::race;
    activity.score_display = activity::scores::counter;
    activity.uses = {{"100m", propose_race}};
}

}  // namespace talvik
