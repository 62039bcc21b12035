#include "state/cs_main.h"

#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "platform/scene/declare.h"

namespace talvik {

TALVIK_COMPONENT(cs_main) {
    SHARED(player, girls, sett, storage, gui_state, req_action, vr, bgm, girls_count, rack_id, kiss_counter, shoe_diff,
           mobile, toggle_run, debug, sell_array, lunch_array, action_trigger, action_details, interact_spot, date_spot,
           bench_spot, walk_spot);
    OPERATIONS(f_drop_btn, f_obtain_final, f_pstats_btn, f_rent_pay, f_sell, f_stats_btn);
}

gstats& cs_main::partner() {
    const bool known = player.gfref >= 0 && player.gfref < girl_slot::count;
    return girls[static_cast<size_t>(known ? player.gfref : girl_slot::none)];
}

bool cs_main::has_companion() {
    return !is_any(player.gfref, girl_slot::none, girl_slot::pillow);
}

bool cs_main::companion_present() {
    return has_companion() && obj_chara;
}

ref<cs_body> cs_main::body() {
    return obj_player.get<cs_body>();
}

ref<cs_chara> cs_main::companion() {
    return obj_chara.get<cs_chara>();
}

ref<cs_camera> cs_main::camera_rig() {
    return find_component<cs_camera>();
}

}  // namespace talvik
