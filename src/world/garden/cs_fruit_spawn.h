// Fruit plants and their fruit. A plant stands in a house slot of the home, shown by that slot's display spot, and has
// three spots for fruit. Each night every spot grows a step, from none to unripe to ripe; a ripe fruit can be picked,
// which empties its spot until it grows again. The growth lives in the plant's item value in the house slot, so it
// survives a save and a move to the bag; the objects only show it.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/storage/assets.h"
#include "world/garden/plant_growth.h"

namespace talvik {

// On the model of a fruit plant. Its display spot shows the fruit when it builds the model (`f_spawn`) and grows it
// in the night (`f_grow`).
class cs_fruit_spawn : public component {
public:
    static constexpr std::string_view spawned_name = "fruit_spawned";

    // Reads the plant's house slot, through the display spot that it stands on.
    void f_activate();
    // The night's growth, shown at once.
    void f_grow();
    // Shows the fruit of the stored growth; fruit already shown is kept, and only recoloured.
    void f_spawn();
    // One bubble just over its ripe fruit tells that the plant has some, on the first ripe one still on it other than
    // `leaving`, which is being picked.
    void mark_ripe(object leaving = {});

    asset_name pf_fruit;  // one fruit, with its pick-up child "pf_item_obtain"
    std::string color1;   // unripe
    std::string color2;   // ripe
    object spawn0, spawn1, spawn2;
    object item_obtain;  // the pick-up of the fruit shown last
    int house_id = -1;   // -1 while the plant stands on no house spot
    std::string item_id = "0";
    std::string item_quality = "000";
    int item_count = plant_growth::fresh_count;

private:
    object spot(int index) const;
    void show(int index, plant_growth::stage stage);
};

// On the pick-up of a ripe fruit, so that picking it empties the right spot of the right plant.
class cs_fruit : public component {
public:
    // Rewrites this fruit's spot in the plant's slot; "0" when it is picked.
    void f_fruit_update(std::string_view new_value);

    int fruit_id = 0;  // the plant's spot, 0..2
    int house_id = 0;  // the plant's house slot
};

}  // namespace talvik
