/*
 * Handles talking: to the companion, to townspeople and to students who may be invited out. A talk
 * shows a message and, where more can be done, the `gui_tr` buttons beside it, whose handlers here
 * open the companion's inventory or start the invitation. `cs_action::interact_spot` carries the
 * person from the start of a talk to `f_gui_invite` and `close_acquaintance`, so it has to be set
 * before either runs. `gui_state` tells which kind of talk is open and decides which buttons
 * respond.
 */
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/shortcuts.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/cs_ref.h"
#include "state/kissing.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/wet.h"

namespace talvik {
namespace {

void offer_kiss() {
    using enum kissing::mode;
    constexpr float side_by_side = 0.5f;  // m
    const posture stance = cs_body::sit_state;
    const bool seated = stance == posture::seated;
    const bool near = distance(cs_main::obj_player.position(), cs_main::obj_chara.position()) <= side_by_side;
    // Both must hold the same posture, and it must be seated or free. Seated, they also have to be
    // within half a metre: 0.4 m passes, 0.6 m gives "notnow". Standing, distance is not looked at
    // here, but the player's surroundings are checked below.
    const bool posed = stance == cs_chara::sit_state && (seated ? near : stance == posture::free);
    if (!posed) return cs_message::f_gui_message("notnow");
    if (!seated && cs_hud::f_player_space("kiss")) return cs_message::f_gui_message("poslock");
    // Chosen before the activity opens, so that it is in place by the time the activity starts.
    kissing::kiss_mode = seated ? on_bench : contains(cs_main::partner().topics, "romantic") ? on_ground : standing;
    open_activity("kiss");
}

void ask_for_food() {
    // A reference, so that a wish stored by `f_request_food` is seen by the lines below; a copy
    // would still be empty.
    const std::string& wish = cs_main::partner().reqfood;
    if (wish.empty()) cs_main::f_request_food();
    // These general wishes are message keys themselves. Anything else is an item, whose name is
    // put into a common message.
    if (is_any(wish, "reqdrink", "reqicecream", "reqfood")) return cs_message::f_gui_message(wish);
    cs_message::f_gui_message("reqfood1", cs_main::f_item_name(wish));
}

std::string_view small_talk() {
    const gstats& her = cs_main::partner();
    // The first match wins, so overeating hides anger, and anger hides the rain and her hat. Equal
    // drink and food count as "overeat".
    if (cs_chara::mood == companion_mood::overeat) return her.drink > her.food ? "overdrink" : "overeat";
    if (cs_chara::mood == companion_mood::angry) return "angrytalk";
    if (partner_getting_wet()) return "raintalk";
    const std::string hat = her.equip[outfit::hat].id();
    if (is_any(hat, "50002", "50004")) return "nyantalk";
    if (is_any(hat, "51008", "51009", "50027")) return "commandertalk";
    return "randtalk";
}

// Follows the `companion_present` check in `f_cinv_btn`, because the last test goes through the
// companion object itself. Walking somewhere counts as busy even when her posture is free.
bool companion_busy() {
    return !is_any(cs_chara::sit_state, posture::free, posture::on_floor) ||
           is_any(cs_chara::behavior, companion_behavior::walktobench, companion_behavior::walktospot,
                  companion_behavior::wait) ||
           cs_main::companion()->target_pos_counter > 0;
}

void look_at_pillow() {
    using enum posture;
    if (!is_any(cs_body::sit_state, free, seated, at_table, on_floor)) return cs_message::f_gui_message("notnow");
    frame_camera(camera_mode::stats, held_prop(cs_main::obj_player));
}

}  // namespace

void cs_hud::f_chara_action() {
    if (cs_chara::behavior == companion_behavior::hide) return;
    // A screen opened now would leave the running game without its end.
    const bool in_game = cs_main::gui_state == "nogui";
    // During a game both the kiss and the buttons are left out, but she still answers with a line.
    if (cs_chara::mood == companion_mood::kiss && !in_game) return offer_kiss();
    if (!in_game) f_gui_tr(talk_with::companion);
    // A wish she has already voiced is repeated before hunger is checked, and both come before
    // small talk.
    if (!cs_main::partner().reqfood.empty() || cs_main::f_check_hungry(cs_main::peckish)) return ask_for_food();
    cs_message::f_gui_message(small_talk());
}

void cs_hud::f_gui_tr(talk_with whom) {
    const bool acquaintance = whom == talk_with::acquaintance;
    // Only an acquaintance changes the state here; for the companion it is left as it was.
    if (acquaintance) cs_main::gui_state = "npcgirl";
    gui_tr.child("btn_date").set_active(acquaintance);
    gui_tr.child("btn_status").set_active(!acquaintance);
    gui_tr.child("btn_inv").set_active(!acquaintance);
    gui_tr.set_active(true);
}

void cs_hud::f_tr_disable() {
    gui_tr.set_active(false);
}

void cs_hud::f_cinv_btn() {
    if (cs_main::vr != event_game::none || !is_any(cs_main::gui_state, "message", "inv_player")) return;
    f_tr_disable();
    gui_mess.set_active(false);
    // A carried pillow takes the companion's place, so this comes before the checks for her
    // presence and distance.
    if (cs_main::f_check_pillow() == cs_main::pillow_state::carried) return look_at_pillow();
    if (!cs_main::companion_present() || !companion_within_reach()) return;
    companion_busy() ? cs_message::f_gui_message("notnow") : frame_camera(camera_mode::item_screen, cs_main::obj_chara);
}

void cs_hud::f_gui_invite() {
    using enum posture;
    const auto her = owner_of(cs_action::interact_spot).get<cs_npc>();
    // Once the camera has left the follow mode, a further press does nothing.
    if (!her || cs_camera::camera_lock != camera_mode::follow) return;
    if (!is_any(her->sit_state, free, seated, at_table, on_deck_chair)) return cs_message::f_gui_message("notnow");
    // This state and "npcgirl" belong to the same activity, registered at the end.
    cs_main::gui_state = "dateinvite";
    f_tr_disable();
    f_gui_simple();
    cs_message::box()->f_date_invite();  // she turns to the player, and the camera goes by her new heading
    cs_main::camera_rig()->f_zoom_spot(her->self());
}

namespace {

void talk_to_townsperson(cs_action& point) {
    cs_action::interact_spot = point.self();
    // At work in the cafe, a waiting guest says what she ordered.
    const auto npc = point.parent_obj.get<cs_npc>();
    // "0" stands for no order, and is also used for anyone who is not an npc and whenever the cafe
    // job is not running.
    const std::string order = npc && cs_main::vr == event_game::cafe_job ? npc->open_order() : "0";
    if (order != "0") return cs_message::f_gui_message("npcorder", cs_main::f_item_name(item_value{order}));
    cs_message::f_gui_message(point.message);
}

// A player who is alone, and not in the middle of a game, may ask her out.
void talk_to_student(cs_action& point) {
    // Otherwise she is spoken to like any townsperson, without buttons.
    if (cs_main::player.gfref == girl_slot::none && cs_main::gui_state == "none") {
        if (const auto npc = point.parent_obj.get<cs_npc>()) npc->f_npc_disable();
        cs_hud::f_gui_tr(cs_hud::talk_with::acquaintance);
    }
    talk_to_townsperson(point);
}

// She goes back to her day, unless she has just agreed to come along.
void close_acquaintance() {
    // Read and cleared in one step, so nothing later takes her for the person being spoken to.
    const object her = owner_of(std::exchange(cs_action::interact_spot, {}));
    const auto npc = her.get<cs_npc>();
    if (!npc) return;
    // Records are compared by address, so only the very record that is now the partner's counts,
    // not one that merely looks the same.
    if (cs_main::has_companion() && cs_ref::record_of(her) == &cs_main::partner()) return npc->f_npc_chara();
    start_routine(cs_hud::gui_ref, npc->f_npc_restore());
}

}  // namespace

// A talk with a townsperson or a student, and the invitation that may follow it.
TALVIK_ACTIVITY(acquaintance) {
    activity.screens = {"npcgirl", "dateinvite"};
    activity.close = close_acquaintance;
    activity.uses = {{"npc", talk_to_townsperson, true}, {"npcgirl", talk_to_student, true}};
}

}  // namespace talvik
