// The shooting game in the VR arena, with a water gun or a wand, the headset and a ticket.
#include "state/activity.h"
#include "hud/actions.h"
#include "hud/cs_message.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void propose_shooter(cs_action& point) {
    if (require_needs(point) && cs_main::vr == event_game::none) propose(point, "wgreq", "vrgame", "sports");
}

}  // namespace

TALVIK_ACTIVITY(shooter) {
    activity.event = event_game::shooter;
    activity.score_display = activity::scores::counter;
    activity.uses = {{"wg", propose_shooter}, {"mwg", propose_shooter}};
}

}  // namespace talvik
