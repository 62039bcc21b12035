// Hide and seek with her, or with the pillow.
#include "state/activity.h"
#include "hud/actions.h"
#include "hud/cs_message.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void propose_hide_and_seek(cs_action& point) {
    if (require_partner()) propose(point, "hsreq", "hideandseek", "intimacy");
}

}  // namespace

TALVIK_ACTIVITY(hide_and_seek) {
    activity.event = event_game::hide_and_seek;
    activity.score_display = activity::scores::counter;
    activity.uses = {{"hideseek", propose_hide_and_seek}};
}

}  // namespace talvik
