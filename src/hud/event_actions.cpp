// Points that propose an event. Nothing starts, and nothing is paid, until the player confirms.
#include "activities/cs_gui_inv.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {

// Stores the point and the request's name in cs_main before the request is made, with the point's
// own stamina passed along as its cost.
void propose(cs_action& point, std::string_view request, std::string_view activity, std::string_view skill1,
             std::string_view skill2) {
    cs_main::date_spot = point.self();
    cs_main::req_action = request;
    cs_message::f_event_req(activity, point.stamina, skill1, skill2);
}

// A carried pillow counts as a partner, as does a companion who follows. On failure the message is
// shown here, so callers just return.
bool require_partner() {
    const bool ready = cs_main::f_check_pillow() == cs_main::pillow_state::carried || companion_follows();
    if (!ready) cs_message::f_gui_message("datespot");
    return ready;
}

namespace {

// Either id passes, but require_item is given the first one as the item to name: a shirt of 60003
// satisfies the race, and without either it is told 60002.
bool require_worn(size_t place, std::string_view item, std::string_view alternative = {}) {
    return require_item(is_any(cs_main::player.equip[place].id(), item, alternative), item);
}

void propose_shooter(cs_action& point) {
    constexpr std::string_view headset = "90804", ticket = "90102";
    // The chain stops at the first requirement that fails, so the later ones are not looked at.
    // The ticket need only be in the inventory, and is not taken here.
    const bool equipped = require_worn(outfit::held, point.action == "wg" ? "90700" : "90706") &&
                          require_worn(outfit::charm, headset) && require_item(cs_gui_inv::f_inv_find(ticket), ticket);
    if (equipped && cs_main::vr == event_game::none) propose(point, "wgreq", "vrgame", "sports");
}

void propose_match(cs_action& point) {
    if (cs_main::vr != event_game::none) return cs_message::f_gui_message("notnow");
    if (!require_worn(outfit::held, point.action == "tennis" ? "90701" : "90704")) return;
    if (cs_main::player.gfref == girl_slot::none) return cs_message::f_gui_message("needsomebody");
    // A companion who is present but not following stops the proposal without a message. A chosen
    // partner who has no companion in the world gets past this check.
    if (cs_main::has_companion() && !companion_follows()) return;
    // The action names both the request and the activity: "tennis" asks for "tennisreq".
    propose(point, point.action + "req", point.action, "intimacy", "sports");
}

void propose_race(cs_action& point) {
    constexpr float class_begins = 9, class_ends = 11;  // h
    if (!require_worn(outfit::shirt, "60002", "60003") || !require_worn(outfit::skirt, "80003", "80004")) return;
    const float hour = cs_main::player.timecount;
    // Both ends are included, in hours with fractions: 9 and 11 pass, while 11.5 is refused.
    if (hour < class_begins || hour > class_ends) return cs_message::f_gui_message("notnow");
    propose(point, "100mreq", "t-sports", "sports");
}

void propose_hide_and_seek(cs_action& point) {
    if (require_partner()) propose(point, "hsreq", "hideandseek", "intimacy");
}

void propose_leaf_job(cs_action& point) {
    if (require_worn(outfit::shirt, "61007") && require_worn(outfit::held, "90702")) {
        propose(point, "arubaitoreq", "arubaito", "money");
    }
}

void propose_cafe_job(cs_action& point) {
    // While the job runs, the same point offers to stop it. This comes before the clothes are
    // checked, so that a player who has changed can still ask to stop.
    if (cs_main::vr == event_game::cafe_job) return cs_hud::ask("cafestopreq", "eventstopreq");
    if (require_worn(outfit::shirt, "61008") && require_worn(outfit::hat, "50028")) {
        propose(point, "arubaito1req", "arubaito", "money", "cooking");
    }
}

// Called through activity.close once close_event_game has set cs_main::vr to none and hidden the
// score, so it can't learn from vr which match was running.
void end_match() {
    break_off("scorebreak");
}

}  // namespace

// Each event game runs while `cs_main::vr` holds its code, and the close-all ends it. Their points only propose
// them for now: the request's OK starts none of them.
TALVIK_ACTIVITY(shooter) {
    activity.event = event_game::shooter;
    activity.score_display = activity::scores::counter;
    // Both actions share one handler, which tells them apart by the tool it requires. With no
    // close of its own, ending this game just clears vr and hides the score.
    activity.uses = {{"wg", propose_shooter}, {"mwg", propose_shooter}};
}

TALVIK_ACTIVITY(tennis) {
    activity.event = event_game::tennis;
    // Two sides show the pair of plates in gui_tennis in place of the single counter; baseball
    // uses the same pair for hits and misses.
    activity.score_display = activity::scores::two_sides;
    activity.close = end_match;
    activity.uses = {{"tennis", propose_match}};
}

TALVIK_ACTIVITY(baseball) {
    activity.event = event_game::baseball;
    activity.score_display = activity::scores::two_sides;
    activity.close = end_match;
    activity.uses = {{"baseball", propose_match}};
}

TALVIK_ACTIVITY(race) {
    activity.event = event_game::race;
    activity.score_display = activity::scores::counter;
    activity.uses = {{"100m", propose_race}};
}

TALVIK_ACTIVITY(hide_and_seek) {
    activity.event = event_game::hide_and_seek;
    activity.score_display = activity::scores::counter;
    activity.uses = {{"hideseek", propose_hide_and_seek}};
}

TALVIK_ACTIVITY(leaf_job) {
    activity.event = event_game::leaf_job;
    activity.score_display = activity::scores::counter;
    activity.uses = {{"arubaito", propose_leaf_job}};
}

TALVIK_ACTIVITY(cafe_job) {
    activity.event = event_game::cafe_job;
    // The single counter shows the pay here, which f_arubaito1_update writes as money.
    activity.score_display = activity::scores::counter;
    activity.uses = {{"arubaito1", propose_cafe_job}};
}

}  // namespace talvik
