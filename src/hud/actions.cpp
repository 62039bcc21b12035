#include "hud/actions.h"

#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// Gives the key of a refusal, or nothing.
std::string_view not_free(const cs_action& point) {
    if (cs_main::gui_state == "nogui" && point.action != "door") return "notnow";
    if (cs_body::sit_state == posture::free || is_any(point.action, "hair_player", "table", "lunch")) return {};
    return cs_body::sit_state == posture::swimming ? "notnow" : "sitlock";
}

bool refused(std::string_view key) {
    if (!key.empty()) cs_message::f_gui_message(key);
    return !key.empty();
}

}  // namespace

void cs_hud::f_action_btn() {
    if (!is_any(cs_main::gui_state, "none", "nogui") || !cs_main::action_trigger) return;
    if (const auto point = cs_main::action_trigger.get<cs_action>()) {
        const bool feeds_them = is_any(point->action, "cooking", "arubaito", "arubaito1");
        if (refused(effort_refusal(point->stamina, feeds_them))) return;
        const activity::use* use = use_of(point->action);
        if (use && use->anytime) return use->run(*point);
        if (refused(not_free(*point))) return;
        if (use) return use->run(*point);
    }
    cs_message::f_gui_message("noaction");
}

bool require_item(bool has, std::string_view item) {
    if (!has) cs_message::f_gui_message("needitem", cs_main::f_item_name(item));
    return has;
}

bool companion_follows() {
    return cs_main::companion_present() && cs_chara::behavior == companion_behavior::follow;
}

bool put_pillow_down() {
    const bool carried = cs_main::f_check_pillow() == cs_main::pillow_state::carried;
    if (carried) cs_main::f_item_drop_pre(false);
    return carried;
}

}  // namespace talvik
