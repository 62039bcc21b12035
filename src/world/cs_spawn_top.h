#pragma once

#include <string>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// A spot that shows one stored item in the world, as its child "obj_spawned": a dish on a table, a toy on a shelf, a
// piece of furniture in the home. Nothing watches the stores, so whoever changes the item calls `f_spawn_top`.
class cs_spawn_top : public component {
public:
    void f_spawn_top();
    // The night's change to what it shows: a fruit plant grows.
    void f_daily_update();
    // The item that it shows; null when the fields below name none.
    item_value* shown() const;

    // "table_array", "ema_array", "lunch_array", "house_array", the cafe's "cafe_array" (its tables) or
    // "cafecook_array" (its kitchen); "rack_array" or "cook_array" within `rack_id`.
    std::string array_ref;
    int array_id = 0;
    int rack_id = 0;  // given by the house spot that this one's furniture stands on

private:
    void on_create() override { f_spawn_top(); }

    object make_model(const item_value& item) const;
    void stand_on_spot(object model, const item_value& item) const;
    void furnish(object model, const item_value& item) const;
    bool ordered_by_player() const;
    void serve(object model, const item_value& item) const;
    void offer(object model, const item_value& item) const;
};

}  // namespace talvik
