/*
 * Rewards the player with fashion points for the first wear of each piece, remembering the ids
 * already rewarded in `exp1`. It acts only while the player's inventory screen is open, and a held
 * item earns nothing.
 */
#include "state/cs_main.h"

namespace talvik {
namespace {

// A point of fashion for each thousand that the piece costs.
outcome reward_first_wear(const item_value& piece) {
    if (contains(cs_main::player.exp1, piece.id())) return {};
    cs_main::player.exp1.push_back(piece.id());
    // A price of 3500 gives 3 points; anything under 1000 still gives 1, and 10 is the most.
    return cs_main::f_skill_effect("fashion",
                                   static_cast<float>(std::clamp(cs_main::f_sell_price(piece) / 1000, 1, 10)));
}

}  // namespace

outcome cs_main::f_slot_change(std::string_view code, const item_value& item) {
    const item_value piece = item.id();
    const auto place = static_cast<size_t>(std::ranges::find(outfit::codes, code) - outfit::codes.begin());
    if (gui_state != "inv_player" || !piece || place == outfit::held) return {};
    return reward_first_wear(piece);
}

}  // namespace talvik
