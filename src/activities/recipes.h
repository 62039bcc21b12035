#pragma once

#include <span>

#include "platform/storage/xml.h"
#include "state/item_value.h"

namespace talvik {

// A cooker's places: the cookware, then eight for ingredients, then `rack::dish_place`.
inline constexpr int cookware_place = 0;
inline constexpr int ingredient_places = 8;

struct cooking_result {
    item_value dish;
    int skill_change = 0;
};

// What comes of cooking the contents of `places` for that long. A mixture that no recipe knows gives a failed dish.
cooking_result judge_cooking(const catalogue& recipes, std::span<const item_value> places, int minutes);
// The recipe of a dish, or the shortest that needs an ingredient or a piece of cookware, or else gains by it. May be
// null.
const xml_element* recipe_to_suggest(const catalogue& recipes, std::string_view id);
// Uses up everything but the cookware. A pantry item loses one of its portions.
void consume_ingredients(std::span<item_value> places);

}  // namespace talvik
