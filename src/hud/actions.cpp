/*
 * Answers the action button at an interaction point and holds the steps that activities share in
 * their uses. A press goes through the refusals in turn, and then runs the use registered for the
 * point's kind. The require functions both test and tell the player what is missing, so a caller
 * only has to return when they give false.
 */
#include "hud/actions.h"

#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/needs.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

// With a guard on her heels, there is time for nothing but a door.
bool running_from_guard(const cs_action& point) {
    return cs_main::chase_agent && point.action != "door";
}

// Gives the key of a refusal, or nothing.
std::string_view not_free(const cs_action& point) {
    // In "nogui" this line refuses even the three kinds exempted below. A door passes it, but
    // still gives "sitlock" to a player who is seated.
    if (cs_main::gui_state == "nogui" && point.action != "door") return "notnow";
    if (cs_body::sit_state == posture::free || is_any(point.action, "hair_player", "table", "lunch")) return {};
    return cs_body::sit_state == posture::swimming ? "notnow" : "sitlock";
}

bool refused(std::string_view key) {
    if (!key.empty()) cs_message::f_gui_message(key);
    return !key.empty();
}

}  // namespace

bool offered_now(const cs_action& point) {
    // Looks only at the chase and the open screen. Effort and posture are checked on the press, so
    // a point that is offered can still refuse.
    return !running_from_guard(point) && is_any(cs_main::gui_state, "none", "nogui");
}

void cs_hud::f_action_btn() {
    if (!is_any(cs_main::gui_state, "none", "nogui") || !cs_body::action_trigger) return;
    if (const auto point = cs_body::action_trigger.get<cs_action>()) {
        const bool feeds_them = is_any(point->action, "cooking", "arubaito", "arubaito1");
        // Effort is checked first, so it can refuse even an anytime use.
        if (refused(effort_refusal(point->stamina, feeds_them))) return;
        if (running_from_guard(*point)) return cs_message::f_gui_message("notnow");
        const activity::use* use = use_of(point->action);
        // An anytime use skips not_free, and so runs in any posture and in "nogui".
        if (use && use->anytime) return use->run(*point);
        if (refused(not_free(*point))) return;
        if (use) return use->run(*point);
    }
    // Reached when the trigger has no cs_action, or when no use is registered for its kind.
    cs_message::f_gui_message("noaction");
}

bool require_needs(const cs_action& point) {
    const needs_table::need* lacking = first_lacking(point.action);
    // Only the first item of the lacking need is named, so its list must not be empty.
    return !lacking || require_item(false, lacking->items.front());
}

void propose(cs_action& point, std::string_view request, std::string_view activity, std::string_view skill1,
             std::string_view skill2, std::string_view how) {
    cs_action::date_spot = point.self();
    cs_main::req_action = request;
    cs_message::f_event_req(activity, point.stamina, skill1, skill2, {}, how);
}

bool require_partner() {
    const bool ready = cs_main::f_check_pillow() == cs_main::pillow_state::carried || companion_follows();
    if (!ready) cs_message::f_gui_message("datespot");
    return ready;
}

void propose_match(cs_action& point) {
    if (cs_main::vr != event_game::none) return cs_message::f_gui_message("notnow");
    if (!require_needs(point)) return;
    if (cs_main::player.gfref == girl_slot::none) return cs_message::f_gui_message("needsomebody");
    if (cs_main::has_companion() && !companion_follows()) return;
    // The request's key is built from the kind: "tennis" would give "tennisreq".
    propose(point, point.action + "req", point.action, "intimacy", "sports");
}

void end_match() {
    break_off("scorebreak");
}

bool require_item(bool has, std::string_view item) {
    if (!has) cs_message::f_gui_message("needitem", cs_main::f_item_name(item));
    return has;
}

bool companion_follows() {
    // The behavior is static and keeps a value with nobody here, so presence is tested as well.
    return cs_main::companion_present() && cs_chara::behavior == companion_behavior::follow;
}

bool put_pillow_down() {
    // Read before the pillow is put down, as the result tells how things stood before the call.
    const bool carried = cs_main::f_check_pillow() == cs_main::pillow_state::carried;
    if (carried) cs_hud::f_put_down();
    return carried;
}

}  // namespace talvik
