#include "minigames/merry_go_round/cs_mgr.h"

#include <fmt/format.h>

#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "platform/core/log.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "world/carried.h"

namespace talvik {

namespace {

// The partner on a horse of this ride: the companion, or the pillow that stands in for her.
object partner_riding(object ride) {
    const object partner = cs_main::player.gfref == girl_slot::pillow ? find_object("pf_pillow") : cs_main::obj_chara;
    return partner && partner.is_within(ride) ? partner : object{};
}

// Both riders in the picture: the view looks past the player toward her partner's horse, a little to one side, and
// then goes round with them.
void frame_riders(object ride) {
    constexpr float aside = 25;  // degrees off the line from the player to her partner
    const auto view = cs_main::camera_rig();
    const object partner = partner_riding(ride);
    if (!view || !partner || !cs_main::obj_player) return;
    const vec3 way = flattened(partner.position() - cs_main::obj_player.position());
    if (length(way) < 0.01f) return;
    view->camera_x_target = view->camera_x_current = degrees(std::atan2(way.x, way.z)) - aside;
}

}  // namespace

TALVIK_COMPONENT(cs_mgr) {
    FIELDS(rot_y, horse_y, horse_y_start, bgm_vol, step);
    OPERATIONS(f_activate, f_deactivate);
}

TALVIK_COMPONENT(cs_mgr_trigger) {}

void cs_mgr::on_create() {
    for (int i = 0; i < horse_count; ++i) {
        horses[i] = self().child(fmt::format("horses/obj_horse{}", i));
        if (!horses[i]) log_warning("[cs_mgr] {} lacks horse {}", self().path(), i);
    }
    if (horses[0]) horse_y_start = horses[0].position().y;
}

void cs_mgr::f_activate() {
    if (step != state::idle) return;
    cs_hud::f_date_prepare();
    rot_y = 0;
    bgm_vol = 0;
    step = state::rising;
    cs_body::ride_under_way = self();
    cs_sfx::f_gui_bgm("bgm_fair");
    cs_sfx::f_bgm_volume(0);
    frame_riders(self());
}

void cs_mgr::f_deactivate() {
    rot_y = 0;
    step = state::idle;
    if (cs_body::ride_under_way == self()) cs_body::ride_under_way = {};
    cs_hud::f_ride_end(reward);
    cs_sfx::f_bgm_stop();
    cs_sfx::f_resume_bgm();
}

void cs_mgr::on_step() {
    if (step == state::idle) return;
    const bool slow = rot_y > slow_from;
    rot_y += slow ? turn_step / 2 : turn_step;
    self().set_local_euler({0, rot_y, 0});
    bob(slow);
    fade_music();
    // The view goes round with the riders.
    if (const auto view = cs_main::camera_rig()) {
        view->camera_x_target += turn_step;
        view->camera_x_current += turn_step;
    }
    if (rot_y >= 360) f_deactivate();
}

// Each group turns back at the first step that finds it at or past its reach, so it may pass it by one step's bob.
void cs_mgr::bob(bool slow) {
    const float amount = slow ? bob_step / 2 : bob_step;
    if (step == state::rising) {
        if (horse_y < bob_reach)
            horse_y += amount;
        else
            step = state::falling;
    } else {
        if (horse_y > -bob_reach)
            horse_y -= amount;
        else
            step = state::rising;
    }
    for (int i = 0; i < horse_count; ++i) {
        if (!horses[i]) continue;
        vec3 place = horses[i].position();
        place.y = horse_y_start + (i % 2 == 0 ? horse_y : -horse_y);
        horses[i].set_position(place);
    }
}

void cs_mgr::fade_music() {
    const float was = bgm_vol;
    if (rot_y < swell_until && bgm_vol < 1) bgm_vol = std::min(1.0f, bgm_vol + volume_step);
    if (rot_y > slow_from && bgm_vol > 0) bgm_vol = std::max(0.0f, bgm_vol - volume_step);
    if (bgm_vol != was) cs_sfx::f_bgm_volume(bgm_vol);
}

// The riders are the seats' business.
void cs_mgr_trigger::on_trigger_enter(object other) {
    if (!is_any(other.name(), "obj_player", "obj_chara")) board(other, self().parent());
}

void cs_mgr_trigger::on_trigger_exit(object other) {
    if (!is_any(other.name(), "obj_player", "obj_chara")) alight(other, self().parent());
}

}  // namespace talvik
