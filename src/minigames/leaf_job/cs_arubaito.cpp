#include "minigames/leaf_job/cs_arubaito.h"

#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {

TALVIK_COMPONENT(cs_arubaito) {
    FIELDS(leaves_done, leaves_total);
}

namespace {

constexpr std::string_view wage_notice = "90003";  // the money item, for its picture

bool running() {
    return cs_main::vr == event_game::leaf_job;
}

int& job_lock() {
    return cs_main::player.limits[daily::leaf_job];
}

}  // namespace

// Done today: the point is gone until the night has cleared the lock.
void cs_arubaito::on_create() {
    if (job_lock() > 0) self().set_active(false);
}

bool cs_arubaito::f_job_free() {
    return job_lock() == 0;
}

int cs_arubaito::leaves_lying() const {
    const object leaves = self().child("leaves");
    return leaves ? leaves.child_count() : 0;
}

void cs_arubaito::f_event_start() {
    leaves_done = 0;
    leaves_at_start = leaves_lying();
    leaves_total = leaves_at_start - spare_leaves;
    if (leaves_total < fewest_leaves || !f_job_free()) {
        cs_action::date_spot = {};
        return cs_message::f_gui_req("eventlock", cs_message::request::notice);
    }
    if (const auto point = self().get<cs_action>()) cs_main::f_stamina_effect(-point->stamina);
    cs_main::vr = event_game::leaf_job;
    cs_main::gui_state = "nogui";
    cs_hud::f_vr_activate();
    f_arubaito_update(0);
    cs_message::f_gui_announce("getready", cs_message::banner::sliding);
}

// The broom takes one leaf a stroke; whatever takes a leaf away counts, so the count is of those gone.
void cs_arubaito::on_frame() {
    if (!running()) return;
    const int gone = leaves_at_start - leaves_lying();
    if (gone > leaves_done) f_arubaito_update(gone - leaves_done);
}

void cs_arubaito::f_arubaito_update(int swept) {
    leaves_done += swept;
    cs_hud::f_hs_update(fmt::format("{}/{}", leaves_done, leaves_total), cs_message::f_gui_string("leaves"));
    if (leaves_done < leaves_total) return;
    cs_hud::f_vr_disable();
    f_event_end();
}

void cs_arubaito::f_event_end() {
    job_lock() = 1;
    f_clear();
    cs_main::f_money_update(wage);
    ui().show(outcome{}.raise(wage_notice, "item"));
    cs_message::f_gui_announce("victory", cs_message::banner::sliding);
}

// The point is left offered, so that a second try today is told that the day's job is done.
void cs_arubaito::f_clear() {
    cs_main::vr = event_game::none;
    cs_main::gui_state = "none";
    cs_action::date_spot = {};
}

}  // namespace talvik
