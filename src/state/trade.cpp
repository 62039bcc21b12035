/*
 * Moves money for goods and rent. Each rule makes its checks before it changes the records, and
 * the sums go through f_money_update, which keeps the purse within an int.
 */
#include <limits>

#include "state/bag.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr std::string_view money_item = "90003";

bool in_cafe_job() {
    return cs_main::vr == event_game::cafe_job;
}

}  // namespace

int cs_main::f_sell_price(const item_value& item) {
    // An item without a readable price counts as 0, which f_item_buy takes as nothing to buy.
    const int price = parse_int(item_entry(item)["price"].text).value_or(0) * std::min(item.count(), largest_stack);
    // A charm bends what the player pays, not what the player is paid.
    if (gui_state == "sell") return price;
    switch (f_check_luck()) {
        // A price of 100 becomes 80 with the lucky charm and 150 with its opposite.
        case luck::prices: return round_to_int(static_cast<float>(price) / 1.25f);
        case -luck::prices: return round_to_int(static_cast<float>(price) * 1.5f);
        default: return price;
    }
}

outcome cs_main::f_item_buy(item_value item) {
    // Worked out before the charm is worn down, so the sum charged is the one that was checked
    // against the purse.
    const int price = f_sell_price(item);
    if (price <= 0) return outcome::passed();
    if (player.money < price && !in_cafe_job()) return outcome::refused("nomoney");
    // Storing changes the bag, so it follows the check of the money.
    if (store_in_bag(item) < 0) return outcome::refused("invfull");
    if (f_check_luck() == luck::prices) f_spend_luck(charm_wear);
    // The kitchen's stores cost nothing; a shop says what was bought and what it cost.
    if (in_cafe_job()) return outcome{}.raise(item.text(), "item");
    f_money_update(-price);
    return outcome{}.raise(notice{item.text(), "bought", std::to_string(price)});
}

outcome cs_main::f_sell() {
    if (!sell_array[0]) return outcome::passed();
    // The slot is emptied as its item is priced, so a second call finds nothing to sell.
    f_money_update(f_sell_price(std::exchange(sell_array[0], {})));
    return outcome{}.raise(money_item, "item");
}

outcome cs_main::f_rent_pay() {
    if (player.rent == 0) return outcome::passed();
    if (player.money < player.rent) return outcome::refused("nomoney");
    // Clears the debt and takes its old amount in one step; a later call passes.
    f_money_update(-std::exchange(player.rent, 0));
    return outcome{}.raise(money_item, "item");
}

void cs_main::f_money_update(int amount) {
    using range = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped: 2147483647 plus 5 stays 2147483647. Amounts
    // below zero are kept.
    player.money = static_cast<int>(std::clamp<int64_t>(int64_t{player.money} + amount, range::min(), range::max()));
}

}  // namespace talvik
