/*
 * Opens the hub's shared fields by name and answers who the player's partner is and whether she is
 * here.
 */
#include "state/cs_main.h"

#include "platform/scene/declare.h"

namespace talvik {

TALVIK_COMPONENT(cs_main) {
    SHARED(player, girls, sett, storage, gui_state, req_action, vr, bgm, girls_count, rack_id, kiss_counter, shoe_diff,
           mobile, toggle_run, debug, sell_array, lunch_array);
}

gstats& cs_main::partner() {
    // A `gfref` outside the array falls back to the record of slot none, so the reference returned
    // is valid.
    const bool known = player.gfref >= 0 && player.gfref < girl_slot::count;
    return girls[static_cast<size_t>(known ? player.gfref : girl_slot::none)];
}

bool cs_main::has_companion() {
    return !is_any(player.gfref, girl_slot::none, girl_slot::pillow);
}

bool cs_main::companion_present() {
    return has_companion() && obj_chara;
}

}  // namespace talvik
