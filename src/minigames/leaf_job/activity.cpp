// Sweeping leaves for pay, in the work shirt and with the broom.
#include "state/activity.h"
#include "hud/actions.h"
#include "hud/cs_message.h"
#include "minigames/leaf_job/cs_arubaito.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// Today's job done is told at once, rather than after a question whose yes could only be refused.
void propose_leaf_job(cs_action& point) {
    if (!cs_arubaito::f_job_free()) return cs_message::f_gui_req("eventlock", cs_message::request::notice);
    if (require_needs(point)) propose(point, "arubaitoreq", "arubaito", "money");
}

void start_leaf_job() {
    if (const auto job = cs_action::date_spot.get<cs_arubaito>()) job->f_event_start();
}

}  // namespace

TALVIK_ACTIVITY(leaf_job) {
    activity.event = event_game::leaf_job;
    activity.score_display = activity::scores::counter;
    activity.close = cs_arubaito::f_clear;
    activity.uses = {{"arubaito", propose_leaf_job}};
    activity.confirmations = {{"arubaitoreq", start_leaf_job}};
}

}  // namespace talvik
