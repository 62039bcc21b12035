// The merry-go-round as an activity: offered on a horse while the partner rides another, and started by its OK.
#include "state/activity.h"
#include "companion/cs_chara.h"
#include "minigames/merry_go_round/cs_mgr.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr std::string_view horse_seat = "trigger_horse";

std::string_view refuse_ride() {
    if (cs_main::player.gfref == girl_slot::none) return "needsomebody";
    if (cs_main::player.gfref == girl_slot::pillow) {
        return find_object("pf_pillow").parent().name() == horse_seat ? "" : "needgf";
    }
    const bool riding = cs_main::companion_present() && cs_main::obj_chara.parent().name() == horse_seat &&
                        cs_chara::sit_state == posture::riding;
    return riding ? "" : "needgf";
}

void begin_ride() {
    const object spot = cs_action::date_spot;
    if (const auto ride = find_object("mgr_rot").get<cs_mgr>()) ride->f_activate();
    spot.set_active(false);
}

}  // namespace

TALVIK_ACTIVITY(merry_go_round) {
    activity.offers = {{"mgr", posture::riding, refuse_ride, "mgrreq", "merrygoround", "intimacy", ""}};
    activity.confirmations = {{"mgrreq", begin_ride}};
}

}  // namespace talvik
