// Work at the cafe, in its shirt and cap. Asking again while at work offers to stop.
#include "state/activity.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void propose_cafe_job(cs_action& point) {
    if (cs_main::vr == event_game::cafe_job) return cs_hud::ask("cafestopreq", "eventstopreq");
    if (require_needs(point)) propose(point, "arubaito1req", "arubaito", "money", "cooking");
}

}  // namespace

TALVIK_ACTIVITY(cafe_job) {
    activity.event = event_game::cafe_job;
    activity.score_display = activity::scores::counter;
    activity.uses = {{"arubaito1", propose_cafe_job}};
}

}  // namespace talvik
