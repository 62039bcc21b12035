// Sweeping leaves for pay, in the work shirt and with the broom.
#include "state/activity.h"
#include "hud/actions.h"
#include "hud/cs_message.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void propose_leaf_job(cs_action& point) {
    if (require_needs(point)) propose(point, "arubaitoreq", "arubaito", "money");
}

}  // namespace

TALVIK_ACTIVITY(leaf_job) {
    activity.event = event_game::leaf_job;
    activity.score_display = activity::scores::counter;
    activity.uses = {{"arubaito", propose_leaf_job}};
}

}  // namespace talvik
