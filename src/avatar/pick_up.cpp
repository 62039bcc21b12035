// What the player picks up goes into the hand or the bag.
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "state/bag.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "state/needs.h"

namespace talvik {
namespace {

bool in_cafe_job() {
    return cs_main::vr == event_game::cafe_job;
}

bool too_large_for_bag(const item_value& item) {
    return is_any(item.category(), category::pillow, category::swim_float);
}

bool hands_full_for(const item_value& item) {
    if (cs_main::held() && (too_large_for_bag(item) || in_cafe_job())) return true;
    const object prop = held_prop(cs_main::obj_player);
    return (prop && !leaves_a_hand_free(prop.name())) || cs_body::tool_raised();
}

// The pillow or a float wants both arms: a tool in the hand goes into the bag for it, so that the pillow left on the
// court after a match can be taken up racket in hand.
void stow_tool_for(const item_value& item) {
    if (!too_large_for_bag(item) || in_cafe_job() || cs_main::held().category() != category::tool) return;
    if (cs_body::sit_state != posture::free || store_in_bag(cs_main::held()) < 0) return;
    if (cs_body::tool_raised() && cs_main::body()) cs_main::body()->f_wgun_reset();
    put_in_hand({});
}

// A raised tool is lowered for a find that goes into the bag, so that the bat that the water ball knocked down is
// taken up with the gun still in the hand.
void lower_tool_for(const item_value& item) {
    if (!cs_body::tool_raised() || too_large_for_bag(item) || in_cafe_job() || !cs_main::body()) return;
    if (cs_body::sit_state == posture::free) cs_main::body()->f_wgun_reset();
}

}  // namespace

bool cs_main::f_item_obtain(item_value item) {
    stow_tool_for(item);
    lower_tool_for(item);
    if (hands_full_for(item)) return refuse("handsfull");
    if (cs_body::sit_state == posture::swimming) return refuse("notnow");
    if (cs_body::sit_state != posture::free) return refuse("sitlock");

    if (too_large_for_bag(item) || (in_cafe_job() && item.category() == category::dish)) {
        put_in_hand(item);
    } else {
        if (store_in_bag(item) < 0) return refuse("invfull");
        if (item.listed_in(special_finds)) ++player.limits[daily::special_pickups];
        pick_up_gesture();
    }
    ui().notify({item.text(), "item"});
    return true;
}

}  // namespace talvik
