#include "minigames/leaf_job/cs_arubaito.h"

#include "avatar/cs_camera.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/core/text.h"
#include "platform/physics/queries.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {

TALVIK_COMPONENT(cs_arubaito) {
    FIELDS(leaves_done, leaves_total, view_yaw);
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
    look_over_ground();
    put_away_points_on_ground();
    cs_hud::f_vr_activate();
    f_arubaito_update(0);
    cs_message::f_gui_announce("getready", cs_message::banner::sliding);
}

// The point faces the ground, so the view looks over it from the point's side, turned as the level asks.
void cs_arubaito::look_over_ground() const {
    if (const auto rig = cs_main::camera_rig())
        rig->camera_x_current = rig->camera_x_target = self().euler().y + view_yaw;
}

// No point can be used while the job runs, so a point among the drifts would only take the use key from the broom
// and stand its bubble on the ground for nothing: it is put away, as a game puts away its own point, until the end.
void cs_arubaito::put_away_points_on_ground() const {
    constexpr float reach = 2;  // m from a drift
    put_away.clear();
    const object leaves = self().child("leaves");
    if (!leaves) return;
    for (const object leaf : leaves.children()) {
        for (const object found : overlap_sphere(leaf.position(), reach)) {
            const auto point = found.get<cs_action>();
            if (!point || found == self() || !point->usable() || contains(put_away, found)) continue;
            point->f_deactivate();
            put_away.push_back(found);
        }
    }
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
    for (const object spot : std::exchange(put_away, {})) {
        if (const auto point = spot.get<cs_action>()) point->f_activate();
    }
    cs_main::vr = event_game::none;
    cs_main::gui_state = "none";
    cs_action::date_spot = {};
}

}  // namespace talvik
