// The idle tick comes every few seconds: hunger grows, and the player eats, reads or looks about.
#include "appearance/cs_customize.h"
#include "avatar/character/meals.h"
#include "avatar/cs_body.h"
#include "avatar/putting_down.h"
#include "companion/bites.h"
#include "platform/core/random.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/displays.h"

namespace talvik {

// Called from on_step() whenever a tick is due. Hunger comes first, so that an open stats page
// refreshes with the new values. An item in the hand takes precedence over a meal on the table,
// and looking about is decided separately after either.
void cs_body::idle_tick() {
    drain(cs_main::player.food, cs_main::player.drink);
    if (cs_main::gui_state == "stats_player") ui().refresh();

    if (held_name() != "none") {
        tend_held_item();
    } else if (cs_main::gui_state == "eat" &&
               is_any(sit_state, posture::seated, posture::at_table, posture::on_floor)) {
        eat_at_table();
    }
    const bool posing = is_any(cs_main::gui_state, "kiss", "phone_selfie");
    // next_idle_period() is not even asked while `idle_counter` is above zero.
    if (idle_counter > 0 || !next_idle_period(posing)) return;
    if (sit_state == posture::at_bonfire) return f_idle_begin("head");
    if (is_any(sit_state, posture::asleep, posture::on_deck_chair)) return f_idle_begin("sleep");
    // Unlike the bonfire and sleep cases above, this one gives way to a pose or a raised tool.
    if (!posing && !tool_raised()) f_idle_begin("free");
}

void cs_body::f_idle_begin(std::string_view dir) {
    constexpr float widest = 12;  // degrees
    if (dir == "sleep") return look.doze();
    look.glance({random_float(-widest, widest), random_float(-widest, widest), 0}, dir != "head");
}

// A companion who shares the meal counts its portions herself.
void cs_body::eat_at_table() {
    item_value& dish = dish_at(cs_body::bench_spot);
    if (!dish) return;
    // Addresses are compared, not contents: only the very dish at home counts, and only in story
    // mode. There the player eats alone even with a companion.
    const bool alone =
        !cs_main::has_companion() || (&dish == &dish_at_home() && cs_main::player.mode == game_mode::story);
    if (portions_left(dish) >= 1) {
        bite_at_table();
        // The routine gets its own copy of the dish, so it still has the food as it was before the
        // bite when the dish is replaced on the next line.
        start(f_ico_alert(dish));
        if (alone) dish = after_bite(dish);
    } else if (alone) {
        thank_for_dinner();
        end_dinner();
    }
}

void cs_body::tend_held_item() {
    const std::string prop = held_name();
    item_value& held = cs_main::held();
    if (prop != "obj_phone" && eaten_from_hand(held)) {
        // The bite may yield nothing, and then no routine starts.
        if (const auto bitten = bite_held_food(held, 1.5f)) start(f_ico_alert(*bitten));
    } else if (is_read_in_hand(prop) || is_any(wgun, tool_mode::broom, tool_mode::watering_can) ||
               (prop == "obj_tomato" && cs_main::gui_state == "kiss")) {
        look_down_at_hands();
    }
}

routine cs_body::f_ico_alert(item_value food) {
    // The rest waits for this routine to end, so the icon and the effect of the bite come after
    // it. Awful food adds the shocked face but is still eaten.
    co_await f_food_sfx(food);
    if (tastes_awful(food)) {
        appearance->f_emotion("shock");
        appearance->f_reset_emotion(600);
    }
    show_food_icon(food);
    take_bite(food, cs_main::eater::player);
}

}  // namespace talvik
