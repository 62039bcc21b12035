// What an item of food or drink is, bite by bite.
#pragma once

#include "state/item_value.h"

namespace talvik {

inline constexpr int whole_portions = 3;  // bites in an item that has not been started

inline int portions_left(const item_value& food) {
    return food.count(whole_portions);
}

inline item_value after_bite(const item_value& food) {
    return food.with(food.quality(), portions_left(food) - 1);
}

inline bool eaten_from_hand(const item_value& item) {
    return is_any(item.category(), category::drink, category::snack);
}

inline constexpr int spoiled = 30;  // quality below which food makes anybody wince

// Spoiled, or black coffee, which is too bitter for anybody here however well it is made.
inline bool tastes_awful(const item_value& food) {
    constexpr std::string_view black_coffee = "30006";
    return food.quality() < spoiled || food.id() == black_coffee;
}

}  // namespace talvik
