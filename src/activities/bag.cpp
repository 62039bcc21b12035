/*
 * Stores, finds and removes items in the inventory, draws prizes from capsules and names the
 * screen of each bag activity. Opening a capsule neither takes it out of the bag nor puts the
 * prize in; that is left to the caller.
 */
#include "state/bag.h"
#include "activities/cs_gui_inv.h"
#include "platform/core/random.h"
#include "platform/storage/assets.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {

int cs_gui_inv::f_find_empty(const item_value& item) {
    return store_in_bag(item);
}

bool cs_gui_inv::f_inv_find(const item_value& id) {
    return std::ranges::any_of(cs_main::storage.inventory,
                               [&](const item_value& item) { return item.id() == id.text(); });
}

// Compares whole items, where f_inv_find compares ids alone. It empties the first match and leaves
// the slot in place, so the other items keep their positions.
bool cs_gui_inv::f_inv_delete(const item_value& item) {
    auto& bag = cs_main::storage.inventory;
    const auto found = std::ranges::find(bag, item);
    if (found != bag.end()) found->clear();
    return found != bag.end();
}

std::vector<item_value> cs_gui_inv::prizes_of(const item_value& capsule) {
    std::vector<item_value> prizes;
    if (const auto capsules = load_asset<catalogue>("catalogues/capsules")) {
        for (const xml_element* prize : capsules->find(capsule.id()).all("prize")) prizes.emplace_back(prize->text);
    }
    return prizes;
}

// With no catalogue or no prizes listed there is nothing to pick from, and the result is empty.
std::optional<item_value> cs_gui_inv::f_gacha_open(const item_value& capsule) {
    const auto prizes = prizes_of(capsule);
    return prizes.empty() ? std::nullopt : std::optional{random_pick(prizes)};
}

// The player's bag and outfit, and the partner's, opened by back and by the talk's bag button.
TALVIK_ACTIVITY(bag) {
    activity.screens = {"inv_player"};
}

TALVIK_ACTIVITY(her_bag) {
    activity.screens = {"inv_chara"};
}

}  // namespace talvik
