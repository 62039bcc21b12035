#include <limits>

#include "activities/cs_gui_inv.h"
#include "activities/cs_inv_cell.h"
#include "activities/item_moves.h"
#include "avatar/cs_body.h"
#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/needs.h"
#include "state/shortcuts.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr std::string_view money_item = "90003";

bool store(const item_value& item) {
    return cs_gui_inv::f_find_empty(item) >= 0 || refuse("invfull");
}

bool in_cafe_job() {
    return cs_main::vr == event_game::cafe_job;
}

bool too_large_for_bag(const item_value& item) {
    return is_any(item.category(), category::pillow, category::swim_float);
}

bool hands_full_for(const item_value& item) {
    if (cs_main::held() && (too_large_for_bag(item) || in_cafe_job())) return true;
    const object prop = held_prop(cs_main::obj_player);
    return (prop && !leaves_a_hand_free(prop.name())) || cs_body::tool_raised();
}

// A crouch for what lies at the feet, else a reach.
void pick_up_gesture() {
    constexpr float at_the_feet = 0.5f;  // m
    const float height = std::abs(cs_main::action_trigger.position().y - cs_main::obj_player.position().y);
    if (const auto body = cs_main::body()) height > at_the_feet ? body->f_hand() : body->f_catch();
}

routine f_btn_reset(object button) {
    constexpr float flash_time = 0.25f;  // s
    const auto image = button.get<ui_image>();
    constexpr color gray{0.5f, 0.5f, 0.5f};
    if (!image || image->tint == gray) co_return;
    const color usual = std::exchange(image->tint, gray);
    co_await seconds(flash_time);
    set_tint(button, usual);
}

}  // namespace

int cs_main::f_sell_price(const item_value& item) {
    const int price = parse_int(item_entry(item)["price"].text).value_or(0) * std::min(item.count(), largest_stack);
    if (gui_state == "sell") {
        set_text(cs_hud::gui_sell.find_deep("gui_sell_price"), fmt::format("{}￥", price));
        return price;
    }
    switch (f_check_luck()) {
        case luck::prices: return round_to_int(static_cast<float>(price) / 1.25f);
        case -luck::prices: return round_to_int(static_cast<float>(price) * 1.5f);
        default: return price;
    }
}

void cs_main::f_item_buy(item_value item) {
    const int price = f_sell_price(item);
    if (price <= 0) return;
    if (player.money < price && !in_cafe_job()) return cs_message::f_gui_message("nomoney");
    if (!store(item)) return;
    if (f_check_luck() == luck::prices) f_spend_luck(charm_wear);
    if (!in_cafe_job()) f_money_update(-price);
    cs_alerter::item_notice(item);
    hand_gesture();
}

void cs_main::f_sell() {
    const auto cell = cs_hud::gui_inv.find_deep("parent_right/pf_sell_cell").get<cs_inv_cell>();
    if (!sell_array[0] || !cell) return;
    const item_value sold = std::exchange(sell_array[0], {});
    f_money_update(f_sell_price(sold));
    cell->cell_value.clear();
    cell->f_set_sprite({});
    cs_alerter::f_scale(sold, cell->self());
    hand_gesture();
    f_sell_price({});
    cs_alerter::item_notice(money_item);
    start_routine(cs_hud::gui_ref, f_btn_reset(cs_hud::gui_sell.find_deep("gui_sell_btn")));
}

bool cs_main::f_item_obtain(item_value item) {
    if (hands_full_for(item)) return refuse("handsfull");
    if (cs_body::sit_state == posture::swimming) return refuse("notnow");
    if (cs_body::sit_state != posture::free) return refuse("sitlock");

    if (too_large_for_bag(item) || (in_cafe_job() && item.category() == category::dish)) {
        put_in_hand(item);
    } else {
        if (!store(item)) return false;
        if (item.listed_in(special_finds)) ++player.limits[daily::special_pickups];
        pick_up_gesture();
    }
    cs_alerter::item_notice(item);
    return true;
}

void cs_main::f_obtain_final() {
    const auto marker = action_details.child("pf_item_obtain").get<cs_action>();
    if (!marker || !action_trigger) return;
    const bool stored = cs_gui_inv::f_find_empty(marker->obtain) >= 0;
    if (stored) {
        action_trigger.parent().destroy();
        cs_alerter::item_notice(marker->obtain);
        pick_up_gesture();
    }
    cs_hud::f_close_all();
    // Only now, as closing hides the speech box.
    if (!stored) cs_message::f_gui_message("invfull");
}

std::optional<item_value> cs_main::f_gacha_open(const item_value& capsule) {
    return cs_gui_inv::f_gacha_open(capsule);
}

void cs_main::f_rent_pay() {
    if (player.rent == 0) return;
    if (player.money < player.rent) return cs_message::f_gui_message("nomoney");
    f_money_update(-std::exchange(player.rent, 0));
    cs_alerter::item_notice(money_item);
    cs_hud::f_close_all();
}

void cs_main::f_money_update(int amount) {
    using range = std::numeric_limits<int>;
    player.money = static_cast<int>(std::clamp<int64_t>(int64_t{player.money} + amount, range::min(), range::max()));
    set_text(cs_hud::gui_money.child("gui_text"), fmt::format("{} ¥", player.money));
}

}  // namespace talvik
