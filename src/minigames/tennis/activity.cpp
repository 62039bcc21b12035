// A tennis match with her, racket in hand. Leaving it early is walking out on her.
#include "state/activity.h"
#include "hud/actions.h"
#include "minigames/tennis/cs_tennis.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

ref<cs_tennis> court() {
    return find_object("obj_tennis_net").get<cs_tennis>();
}

void start_match() {
    if (const auto match = court()) match->f_event_start();
}

// The close-all has already taken the event code back.
void break_off_match() {
    if (const auto match = court()) match->f_clear();
    end_match();
}

}  // namespace

TALVIK_ACTIVITY(tennis) {
    activity.event = event_game::tennis;
    activity.score_display = activity::scores::two_sides;
    activity.close = break_off_match;
    activity.uses = {{"tennis", propose_match}};
    activity.confirmations = {{"tennisreq", start_match}};
}

}  // namespace talvik
