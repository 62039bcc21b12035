// The shooting game in the VR arena, with a water gun or a wand, the headset and a ticket.
#include "state/activity.h"
#include "activities/cs_gui_inv.h"
#include "hud/actions.h"
#include "hud/cs_message.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void propose_shooter(cs_action& point) {
    constexpr std::string_view headset = "90804", ticket = "90102";
    const bool equipped = require_worn(outfit::held, point.action == "wg" ? "90700" : "90706") &&
                          require_worn(outfit::charm, headset) && require_item(cs_gui_inv::f_inv_find(ticket), ticket);
    if (equipped && cs_main::vr == event_game::none) propose(point, "wgreq", "vrgame", "sports");
}

}  // namespace

TALVIK_ACTIVITY(shooter) {
    activity.event = event_game::shooter;
    activity.score_display = activity::scores::counter;
    activity.uses = {{"wg", propose_shooter}, {"mwg", propose_shooter}};
}

}  // namespace talvik
