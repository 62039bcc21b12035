#include "minigames/shooter/cs_wg.h"

#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

bool running() {
    return cs_main::vr == event_game::shooter;
}

// The point is left on during the game, so it is only put back as it was.
void release_point() {
    if (const auto point = std::exchange(cs_action::date_spot, {}).get<cs_action>()) point->f_activate();
}

}  // namespace

TALVIK_COMPONENT(cs_wg) {
    FIELDS(pf_cat, pf_cat1, pf_cat2, teleport, teleport1, teleport2, wg_block);
    OPERATIONS(f_wg_start, f_victory, f_defeat);
}

void cs_wg::on_create() {
    for (int i = 0; i < portal_count; ++i) portal(i).set_active(false);
}

object cs_wg::portal(int index) const {
    const object portals[portal_count] = {teleport, teleport1, teleport2};
    return portals[index];
}

void cs_wg::f_wg_start() {
    if (const auto point = cs_action::date_spot.get<cs_action>()) {
        cs_main::f_stamina_effect(-point->stamina);
        // Its bubble comes back with the point at the end: until then it cannot be used, and it floats in the view
        // from the way in, right before the lens.
        point->obj_ico.set_active(false);
    }
    wg_block.set_active(true);
    clear_children_of(self().child("prizes"));
    cs_main::player.hp = player_hp;
    cs_hud::f_hp_update(0);
    cs_sfx::f_gui_bgm("bgm_vr");
    for (int i = 0; i < portal_count; ++i) {
        if (const auto gate = portal(i).get<cs_teleport>()) gate->f_enable();
    }
    cs_main::vr = event_game::shooter;
    cs_main::gui_state = "nogui";
    cs_hud::f_vr_activate();
    cs_message::f_gui_announce("getready", cs_message::banner::sliding);
    // A game lost within its last wait would still have its spawns waiting, and would run two at once in this one.
    stop_all_routines();
    start(f_action());
}

routine cs_wg::f_action() {
    while (running()) {
        co_await seconds(spawn_period);
        const int enemies = enemy_count();
        if (enemies < most_enemies && running()) spawn_enemy();
        if (running() && !any_portal_lives() && enemies == 0) co_return f_victory();
    }
}

void cs_wg::spawn_enemy() {
    const asset_name& kind = enemy_template();
    const int from = portal_for(random_int(0, portal_count));
    if (from < 0) return;
    const object gate = portal(from);
    spawn(kind, gate.position(), gate.rotation(), self());
}

const asset_name& cs_wg::enemy_template() const {
    if (random_int(0, 3) != 0) return pf_cat;
    if (pf_cat2.empty() || random_int(0, 2) == 0) return pf_cat1;
    return pf_cat2;
}

int cs_wg::portal_for(int drawn) const {
    for (int tried = 0; tried < portal_count; ++tried) {
        const int index = (drawn + tried) % portal_count;
        const auto gate = portal(index).get<cs_teleport>();
        if (gate && gate->hp > 0) return index;
    }
    return -1;
}

bool cs_wg::any_portal_lives() const {
    return portal_for(0) >= 0;
}

int cs_wg::enemy_count() const {
    int count = 0;
    for (const object child : self().children_view()) count += child.get<nav_agent>() ? 1 : 0;
    return count;
}

void cs_wg::f_victory() {
    end_game();
    cs_main::vr = event_game::none;
    cs_main::gui_state = "none";
    cs_hud::f_close_all();
    cs_message::f_gui_announce("victory", cs_message::banner::sliding);
    ui().show(cs_main::f_skill_effect("sports", sports_points));
    cs_sfx::f_resume_bgm();
}

// Also what backing out is: the close-all has ended the event already.
void cs_wg::f_defeat() {
    end_game();
    cs_main::vr = event_game::none;
    clear_children_of(self().child("prizes"));
    cs_main::player.hp = 0;
    for (int i = 0; i < portal_count; ++i) portal(i).set_active(false);
    for (const object child : self().children()) {
        if (child.get<nav_agent>()) child.destroy();
    }
    cs_main::gui_state = "announce";
    cs_message::f_gui_announce("defeat", cs_message::banner::standing);
    ui().show(cs_main::f_skill_effect("sports", -sports_points));
    cs_sfx::f_resume_bgm();
}

void cs_wg::end_game() {
    stop_all_routines();
    wg_block.set_active(false);
    release_point();
    cs_sfx::f_bgm_stop();
    cs_sfx::f_gui_sfx("sfx_bgmend");
}

void cs_wg::clear_children_of(object parent) const {
    for (const object child : parent.children()) child.destroy();
}

}  // namespace talvik
