// Hide and seek with her, or with the pillow.
#include "state/activity.h"
#include "avatar/putting_down.h"
#include "hud/actions.h"
#include "hud/cs_message.h"
#include "minigames/hide_and_seek/cs_hideseek.h"
#include "platform/scene/object.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void propose_hide_and_seek(cs_action& point) {
    if (require_partner()) propose(point, "hsreq", "hideandseek", "intimacy");
}

ref<cs_hideseek> game() {
    return find_object("trigger_hs").get<cs_hideseek>();
}

// The pillow leaves the hand first, so that the game can hide it. It goes even where there is no room to set it down
// before her, as at the board: the game moves it to its hiding place at once, and a pillow hidden while still held
// would leave her hand holding nothing that she could drop or use.
void start_hide_and_seek() {
    if (cs_main::f_check_pillow() == cs_main::pillow_state::carried) let_go_of_held();
    if (const auto seek = game()) seek->f_event_start();
}

void found(cs_action&) {
    if (const auto seek = game()) seek->f_hideseek_win();
}

// Given up counts as not found.
void give_up() {
    if (const auto seek = game()) seek->f_hideseek_fail();
}

}  // namespace

TALVIK_ACTIVITY(hide_and_seek) {
    activity.event = event_game::hide_and_seek;
    activity.score_display = activity::scores::counter;
    activity.close = give_up;
    // Her head marker and the pillow's pick-up point stand for these while she hides.
    activity.uses = {{"hideseek", propose_hide_and_seek}, {"hsfound", found, true}, {"hspillow", found, true}};
    activity.confirmations = {{"hsreq", start_hide_and_seek}};
}

}  // namespace talvik
