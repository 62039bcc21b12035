/*
 * Sets up the town map when it opens and turns a press on a place into a journey. on_enable sets
 * the rent notice and the marker of the current level; travel then either closes the screens, if
 * the player is already there, or hands the level to cs_loader.
 */
#include "flow/cs_map.h"

#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/pops.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"

namespace talvik {

std::string_view map_name_key(std::string_view level) {
    constexpr std::pair<std::string_view, std::string_view> names[] = {{level_name::home, "map-home"},
                                                                       {level_name::college, "map-school"},
                                                                       {level_name::shrine, "map-jinja"},
                                                                       {level_name::park, "map-park"},
                                                                       {level_name::district, "map-akihabara"}};
    for (const auto& [each, key] : names) {
        if (each == level) return key;
    }
    // Reached for a level that has no place on the map, such as the title; the caller gets an
    // empty key.
    return {};
}

void cs_map::on_enable() {
    self().child("map_rent").set_active(cs_main::player.mode == game_mode::story && cs_main::player.rent > 0);
    const std::pair<std::string_view, object> places[] = {{level_name::home, obj_btn_home},
                                                          {level_name::college, obj_btn_school},
                                                          {level_name::shrine, obj_btn_jinja},
                                                          {level_name::park, obj_btn_park},
                                                          {level_name::district, obj_btn_akihabara}};
    for (const auto& [level, button] : places) button.child("gui_here").set_active(level == current_level());
}

void cs_map::on_disable() {
    // The exchange empties the shared handle as the notice is destroyed, so that it is not left
    // pointing at it. A notice that stands elsewhere is untouched.
    if (cs_alerter::obj_item_alert.is_within(self())) std::exchange(cs_alerter::obj_item_alert, {}).destroy();
}

void cs_map::travel(std::string_view level, object button) {
    // A journey already asked for wins: another press while it is pending is ignored, and spawns
    // no burst.
    if (!cs_loader::level_to_load.empty()) return;
    if (level == current_level()) return cs_hud::f_close_all();
    spawn("panels/map/burst", button).add<cs_anim_scale>();
    cs_loader::request_level(level);
}

TALVIK_COMPONENT(cs_map) {
    FIELDS(obj_btn_home, obj_btn_school, obj_btn_jinja, obj_btn_park, obj_btn_akihabara);
    OPERATIONS(f_map_home, f_map_school, f_map_jinja, f_map_park, f_map_akihabara);
}

}  // namespace talvik
