// A tennis match with her, racket in hand. Leaving it early is walking out on her.
#include "state/activity.h"
#include "hud/actions.h"
#include "state/cs_main.h"

namespace talvik {

TALVIK_ACTIVITY(tennis) {
    activity.event = event_game::tennis;
    activity.score_display = activity::scores::two_sides;
    activity.close = end_match;
    activity.uses = {{"tennis", propose_match}};
}

}  // namespace talvik
