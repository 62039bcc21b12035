// The shooting game in the VR arena, with a water gun or a wand, the headset and a ticket.
#include "state/activity.h"
#include "activities/cs_gui_inv.h"
#include "hud/actions.h"
#include "hud/cs_message.h"
#include "minigames/shooter/cs_wg.h"
#include "platform/scene/object.h"
#include "state/cs_main.h"
#include "state/needs.h"

namespace talvik {
namespace {

constexpr std::string_view ticket = "90102";
constexpr std::string_view wand = "90706";

// The arena's gate takes either tool: with the wand in hand, what it asks is what the wand's game asks.
std::string_view kind_for_hand(const cs_action& point) {
    if (point.action == "wg" && cs_main::held().id() == wand) return "mwg";
    return point.action;
}

void propose_shooter(cs_action& point) {
    if (cs_main::vr != event_game::none) return;
    if (const needs_table::need* lacking = first_lacking(kind_for_hand(point))) {
        return cs_message::f_gui_message("needitem", cs_main::f_item_name(lacking->items.front()));
    }
    propose(point, "wgreq", "vrgame", "sports");
}

ref<cs_wg> arena() {
    return find_object("trigger_wg").get<cs_wg>();
}

void start_shooter() {
    const auto game = cs_action::date_spot.get<cs_wg>();
    if (!game || !cs_gui_inv::f_inv_delete(item_value{ticket})) return;
    game->f_wg_start();
}

void lose_shooter() {
    if (const auto game = arena()) game->f_defeat();
}

}  // namespace

TALVIK_ACTIVITY(shooter) {
    activity.event = event_game::shooter;
    activity.score_display = activity::scores::counter;
    activity.close = lose_shooter;
    activity.uses = {{"wg", propose_shooter}, {"mwg", propose_shooter}};
    activity.confirmations = {{"wgreq", start_shooter}};
}

}  // namespace talvik
