// Batting practice with her pitching, bat in hand. Leaving it early is walking out on her.
#include "state/activity.h"
#include "hud/actions.h"
#include "minigames/baseball/cs_baseball.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

ref<cs_baseball> diamond() {
    return find_object("baseball").get<cs_baseball>();
}

void start_game() {
    if (const auto game = diamond()) game->f_event_start();
}

// The close-all has already taken the event code back.
void break_off_game() {
    if (const auto game = diamond()) game->f_clear();
    end_match();
}

}  // namespace

TALVIK_ACTIVITY(baseball) {
    activity.event = event_game::baseball;
    activity.score_display = activity::scores::two_sides;
    activity.close = break_off_game;
    activity.uses = {{"baseball", propose_match}};
    activity.confirmations = {{"baseballreq", start_game}};
}

}  // namespace talvik
