// The cafe's menu: every dish of the kitchen at twice its price, ordered by a guest at her table.
#include "activities/cafe_job/cs_cafe.h"
#include "activities/notebook/cs_book.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "state/activity.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

constexpr int menu_markup = 2;  // times the catalogue's price

std::string dish_name(const std::string& id) {
    std::string name = cs_main::f_item_name(item_value{id});
    return name.empty() ? "..." : name;
}

int catalogue_price(const std::string& id) {
    // A missing or unreadable price counts as 0, which puts the dish on the menu for nothing.
    return parse_int(item_entry(item_value{id})["price"].text).value_or(0);
}

// The menu in the hand was only shown, never given.
void close_menu() {
    show_in_hand(cs_main::held());
}

}  // namespace

// Luck either divides the doubled price by 1.25 or raises it by half, rounded to a whole number: a
// catalogue price of 50 becomes 100 normally, 80 at luck::prices and 150 at its negative.
int cs_book::menu_price(int catalogue, int luck_of_prices) {
    const int price = menu_markup * catalogue;
    if (luck_of_prices == luck::prices) return round_to_int(static_cast<float>(price) / 1.25f);
    if (luck_of_prices == -luck::prices) return round_to_int(static_cast<float>(price) * 1.5f);
    return price;
}

// Names and prices are appended in the order of recipescafe, because f_cafe_order uses one index
// for both price_list and recipescafe. Luck is read once, so one listing has one rate.
void cs_book::f_menu_names() {
    const int luck = cs_main::f_check_luck();
    for (const std::string& uid : cs_main::recipescafe) {
        const std::string id = uid.substr(0, 5);
        entry_list.push_back(dish_name(id));
        price_list.push_back(menu_price(catalogue_price(id), luck));
    }
    entry_total = static_cast<int>(entry_list.size());
}

void cs_book::f_cafe_order(int num) {
    const object seat = cs_body::bench_spot;
    const auto screen = seat ? seat.parent().child("obj_screen").get<cs_screen>() : ref<cs_screen>{};
    // Without a seat or a screen at its table, or with a number outside either list, nothing is
    // ordered or paid.
    if (!screen || num < 0 || num >= std::ssize(price_list) || num >= std::ssize(cs_main::recipescafe)) return;
    const int price = price_list[static_cast<size_t>(num)];
    if (cs_main::player.money < price) return ui().say("nomoney");
    // Money is taken only after every check has passed, at the price listed rather than one worked
    // out anew.
    cs_main::f_money_update(-price);
    cs_sfx::f_gui_sfx("sfx_cash");
    show_in_hand({});
    cs_hud::f_restore_all();
    cs_main::gui_state = "eat";
    // The order takes the recipe id, the first five characters of the uid.
    screen->f_order_pre(cs_main::recipescafe[static_cast<size_t>(num)].substr(0, 5));
    screen->customer_ref = cs_main::obj_player;
}

TALVIK_ACTIVITY(cafe_menu) {
    activity.screens = {"book_menu"};
    activity.close = close_menu;
}

}  // namespace talvik
