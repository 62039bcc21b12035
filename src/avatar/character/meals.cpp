/*
 * Finds the dish that belongs to a seat and holds small rules for props and hunger. Dishes are
 * returned by reference, so a change to one alters the stored item itself.
 */
#include "avatar/character/meals.h"

#include "state/cs_main.h"
#include "world/cs_spawn_top.h"

namespace talvik {

item_value& dish_at_home() {
    return cs_main::storage.racks[rack::dining_table].items[0];
}

// A lunch table is tried first, then a café desk; a desk that shows nothing falls back to home.
item_value& dish_at(object seat) {
    const auto display = seat.parent().child("obj_spawn_top").get<cs_spawn_top>();
    const bool at_lunch = display && seat.name() == "trigger_2table" && display->array_ref == "lunch_array";
    if (at_lunch) return cs_main::lunch_array.at(display->array_id);
    item_value* at_cafe = display && seat.name() == "trigger_2desk" ? display->shown() : nullptr;
    return at_cafe ? *at_cafe : dish_at_home();
}

bool is_read_in_hand(std::string_view prop_name) {
    return is_any(prop_name, "obj_phone", "pf_phone2", "obj_book_hold", "obj_pencil", "pf_ema", "pf_photo");
}

// Levels may sink below zero: from 100 it takes 5000 calls to reach 0 and 2500 more to reach -50.
void drain(float& food, float& drink) {
    constexpr float loss = 0.02f, emptiest = -50, fullest = 150;
    for (float* level : {&food, &drink}) *level = std::clamp(*level - loss, emptiest, fullest);
}

}  // namespace talvik
