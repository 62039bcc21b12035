// The idle tick comes every few seconds: hunger grows, and she eats, reads, moves along her bench or looks about.
#include "appearance/cs_clothes.h"
#include "avatar/character/meals.h"
#include "avatar/cs_body.h"
#include "companion/bites.h"
#include "companion/cs_chara.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/displays.h"

namespace talvik {

void cs_chara::idle_tick() {
    using enum posture;
    if (cs_main::player.mode == game_mode::free_companion) {
        drain(cs_main::partner().food, cs_main::partner().drink);
        if (cs_main::gui_state == "stats_chara") ui().refresh();
    }
    const bool meal = cs_main::gui_state == "eat" && is_any(sit_state, on_floor, at_table);
    if (meal && f_check_bench(false) == cs_body::bench_spot) behavior = companion_behavior::eat;
    shift_along_bench();
    eat_or_read();
    if (shows_own_mood()) show_mood_on_face();
    if (idle_counter == 0) schedule_idle_look();
}

// Closer after a good day, and away again after a bad one.
void cs_chara::shift_along_bench() {
    constexpr float shift = 0.38f;  // m
    if (sit_state != posture::seated || cs_body::sit_state != posture::seated || cs_main::gui_state != "none") return;
    if (kind_of(cs_body::bench_spot) != seat_kind::bench || target_bench != cs_body::bench_spot) return;
    const float apart = distance(self().position(), cs_main::obj_player.position());
    const float fondness = cs_main::partner().dayscore;
    if (apart < 0.6f && fondness < 1) f_bench_move(-shift);
    if (apart > 0.5f && fondness > 10) f_bench_move(shift);
}

void cs_chara::eat_or_read() {
    using enum posture;
    if (clothes->obj_hold) return tend_held_item();
    if (behavior == companion_behavior::eat && is_any(sit_state, seated, at_table, on_floor)) eat_at_table();
}

// A bite that came due while she talked with the player: the same bite, only later, so that what she eats and when
// it is gone move by no more than the talk lasted.
void cs_chara::take_held_back_bite() {
    if (!bite_held_back || talked_with()) return;
    bite_held_back = false;
    eat_or_read();
}

// A talk that the player opened with her, whose choices wait beside her line. A line of her own, as what she says of
// a gift or of the dish that came, stays until it is read, and holds no bite back: she would never finish it.
bool cs_chara::talked_with() const {
    return in_talk() && ui().showing("gui_tr");
}

void cs_chara::eat_at_table() {
    item_value& dish = dish_at(cs_body::bench_spot);
    if (!dish) return;
    // Not in a talk, as the hand at her mouth hid her face for a line.
    if (talked_with()) return void(bite_held_back = true);
    if (portions_left(dish) < 1) {
        ui().say("dinnerend");
        return end_dinner();
    }
    bite_at_table();
    start(f_ico_alert(std::exchange(dish, after_bite(dish))));
}

// What she has been lent, such as a book, may cover a snack in her hand's slot.
void cs_chara::tend_held_item() {
    item_value& held = cs_main::partner().equip[outfit::held];
    if (eaten_from_hand(held) && clothes->hold_id == held.id()) {
        if (talked_with()) return void(bite_held_back = true);  // a cup at her lips would hide her face for a line
        if (const auto bitten = bite_held_food(held, 2)) start(f_ico_alert(*bitten));
    } else if (is_read_in_hand(held_name())) {
        look_down_at_hands();
        look.chest_rot_target = {};
    }
}

routine cs_chara::f_ico_alert(item_value food) {
    co_await f_food_sfx(food);
    show_food_icon(food);
    take_bite(food, cs_main::eater::companion);
}

}  // namespace talvik
