// Batting practice with her pitching, bat in hand. Leaving it early is walking out on her.
#include "state/activity.h"
#include "hud/actions.h"
#include "state/cs_main.h"

namespace talvik {

TALVIK_ACTIVITY(baseball) {
    activity.event = event_game::baseball;
    activity.score_display = activity::scores::two_sides;
    activity.close = end_match;
    activity.uses = {{"baseball", propose_match}};
}

}  // namespace talvik
