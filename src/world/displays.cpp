/*
 * Keeps the displays of a level in step with the records they are drawn from. end_dinner empties
 * the record behind the dish first and only then has the display spawn again, since the other
 * order would put the eaten dish back.
 */
#include "world/displays.h"
#include "avatar/cs_body.h"

#include "companion/cs_chara.h"
#include "state/cs_main.h"
#include "world/cs_spawn_top.h"

namespace talvik {
namespace {

void clear_dish(const std::string& seat, const cs_spawn_top& display) {
    if (is_any(seat, "trigger_table", "trigger_2table") && display.array_ref == "table_array") {
        cs_main::storage.racks[rack::dining_table].items[0].clear();
    } else if (seat == "trigger_2table" && display.array_ref == "lunch_array") {
        // A negative array_id turns into a huge index in the cast, so the one comparison below
        // rejects it too.
        const auto table = static_cast<size_t>(display.array_id);
        if (table < cs_main::lunch_array.size()) cs_main::lunch_array[table].clear();
    } else if (seat == "trigger_2desk" && display.array_ref == "cafe_array") {
        if (item_value* dish = display.shown()) dish->clear();
    }
}

}  // namespace

void end_dinner() {
    const object seat = cs_body::bench_spot;
    cs_main::gui_state = "none";
    if (const auto display = seat.parent().child("obj_spawn_top").get<cs_spawn_top>()) {
        clear_dish(seat.name(), *display);
        display->f_spawn_top();
    }
    if (cs_chara::behavior == companion_behavior::eat) cs_chara::behavior = companion_behavior::follow;
}

void respawn_displays(object spot, int id) {
    // The children of the parent include `spot` itself, and several displays with the same number
    // are all redrawn.
    for (const object sibling : spot.parent().children()) {
        const auto display = sibling.get<cs_spawn_top>();
        if (display && display->array_id == id) display->f_spawn_top();
    }
}

}  // namespace talvik
