/*
 * Brings what is on show back in line with the stored items after a change. The end of a meal
 * empties the dish's place in storage and then spawns its display again, a changed rack refreshes
 * each display beside the current spot that carries its number, and the house screen recomputes
 * which cells are locked.
 */
#include "activities/cs_cook_btn.h"
#include "activities/cs_gui_inv.h"
#include "activities/cs_inv_cell.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "state/cs_main.h"
#include "world/cs_spawn_top.h"

namespace talvik {
namespace {

void clear_dish(const std::string& seat, const cs_spawn_top& display) {
    if (is_any(seat, "trigger_table", "trigger_2table") && display.array_ref == "table_array") {
        cs_main::storage.racks[rack::dining_table].items[0].clear();
    } else if (seat == "trigger_2table" && display.array_ref == "lunch_array") {
        // A negative table number turns into a huge index here, so the size check below rejects it
        // too.
        const auto table = static_cast<size_t>(display.array_id);
        if (table < cs_main::lunch_array.size()) cs_main::lunch_array[table].clear();
    }
}

}  // namespace

void cs_main::f_dinner_end() {
    gui_state = "none";
    if (const auto display = bench_spot.parent().child("obj_spawn_top").get<cs_spawn_top>()) {
        clear_dish(bench_spot.name(), *display);
        display->f_spawn_top();
    }
    // Only a companion who is still eating goes back to following; another behaviour is left as it
    // is.
    if (cs_chara::behavior == companion_behavior::eat) cs_chara::behavior = companion_behavior::follow;
}

void cs_main::f_spawn_rack(int id) {
    if (!interact_spot) return;
    if (is_any(gui_state, "cooking", "cafecook")) {
        if (const auto button = cs_hud::gui_inv.get_in_children<cs_cook_btn>()) button->f_timer_reset();
    }
    for (const object sibling : interact_spot.parent().children()) {
        const auto display = sibling.get<cs_spawn_top>();
        if (display && display->array_id == id) display->f_spawn_top();
    }
}

void cs_main::f_house_lock() {
    const auto screen = cs_hud::gui_inv.get<cs_gui_inv>();
    if (!screen) return;
    for (const auto& cell : screen->gui_house.get_all_in_children<cs_inv_cell>()) {
        // Cell 4 looks at place 3 and is locked if wide furniture stands there. Cell 0 wraps to a
        // huge index and is skipped.
        const auto before = static_cast<size_t>(cell->cell_ref - 1);
        if (before >= storage.house.size()) continue;
        const int lock = storage.house[before].category() == category::wide_furniture ? 1 : 0;
        // The exchange stores the new lock and returns the old one, so only cells whose lock
        // changed are drawn again.
        if (std::exchange(cell->cell_lock, lock) != lock) cell->f_set_sprite(cell->cell_value);
    }
}

}  // namespace talvik
