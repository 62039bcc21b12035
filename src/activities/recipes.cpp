/*
 * Decides what comes out of a cooker, which recipe to suggest for an item, and what remains in the
 * cooker afterwards. judge_cooking reduces the places to a list of ids and an average quality,
 * then sets these against the recipes. Judging only reads the places, while consume_ingredients
 * empties them, so the judging has to come first.
 */
#include "activities/recipes.h"

#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr std::string_view plain_water = "30007";  // goes with anything, and counts for nothing
constexpr std::string_view pot = "99802";
constexpr std::string_view burnt_dish = "33001";
constexpr std::string_view murky_soup = "33002";
constexpr int failed_quality = 10;
constexpr int loss_per_minute = 2;  // quality, for each minute off the recipe's time
constexpr int praised_from = 100;   // quality that raises the skill
constexpr int blamed_up_to = 19;    // and that lowers it

struct mixture {
    word_list ids;  // the cookware too
    int quality = 0;
};

// Cookware adds its id but no quality, hence the one taken off the divisor: a pot with ingredients
// of 80 and 100 gives 180 / 2 = 90. The floor of 1 prevents a division by zero when there are no
// ingredients.
mixture mixture_in(std::span<const item_value> places) {
    mixture found;
    for (const item_value& item : places) {
        if (!item || item == plain_water) continue;
        found.ids.push_back(item.id());
        if (&item != &places[cookware_place]) found.quality += std::min(item.quality(), 1000);
    }
    found.quality /= std::max(static_cast<int>(found.ids.size()) - 1, 1);
    return found;
}

// Each required id must be present, and each id present must be listed as required or optional.
// One stray ingredient therefore rules a recipe out, while a second helping of a listed one does
// not.
bool matches(const xml_element& recipe, const word_list& ids) {
    const auto present = [&](const xml_element* needed) { return contains(ids, needed->text); };
    const auto wanted = [&](const std::string& id) {
        return std::ranges::any_of(recipe.children, [&](const xml_element& line) {
            return is_any(line.name, "req", "opt") && line.text == id;
        });
    };
    return std::ranges::all_of(recipe.all("req"), present) && std::ranges::all_of(ids, wanted);
}

// With a recipe time of 20, cooking for 23 minutes costs 6, and each optional ingredient left out
// adds its own amount.
int quality_lost(const xml_element& recipe, const word_list& ids, int minutes) {
    int lost = loss_per_minute * std::abs(minutes - parse_int(recipe["time"].text).value_or(0));
    for (const xml_element* extra : recipe.all("opt")) {
        if (!contains(ids, extra->text)) lost += parse_int(extra->attribute("attr")).value_or(0);
    }
    return lost;
}

}  // namespace

cooking_result judge_cooking(const catalogue& recipes, std::span<const item_value> places, int minutes) {
    auto [ids, quality] = mixture_in(places);
    item_value dish;
    for (const xml_element* recipe : recipes.entries()) {
        if (!matches(*recipe, ids)) continue;
        quality = std::clamp(quality - quality_lost(*recipe, ids, minutes), 1, 150);
        dish = (*recipe)["uid"].text;
    }
    if (!dish) {
        dish = places[cookware_place].id() == pot ? murky_soup : burnt_dish;
        quality = failed_quality;
    }
    // The cookware counts among the ids, so a pot with three ingredients teaches 4 / 2 = 2. A
    // failed dish has quality 10 and so lowers the skill.
    const int learned = quality >= praised_from ? static_cast<int>(ids.size()) / 2 : quality <= blamed_up_to ? -1 : 0;
    return {dish.with(quality), learned};
}

const xml_element* recipe_to_suggest(const catalogue& recipes, std::string_view id) {
    const xml_element* best = nullptr;
    std::pair<int, size_t> best_rank;
    for (const xml_element* recipe : recipes.entries()) {
        for (const xml_element& line : recipe->children) {
            if (line.name == "time" || line.text != id) continue;
            // The lowest rank wins: the dish's own recipe, then one that requires the item, then
            // the rest, and among equals the one with fewest lines. On a full tie the earlier
            // recipe stays.
            const std::pair rank{line.name == "uid" ? 0 : line.name == "req" ? 1 : 2, recipe->children.size()};
            if (best && rank >= best_rank) continue;
            best = recipe;
            best_rank = rank;
        }
    }
    return best;
}

void consume_ingredients(std::span<item_value> places) {
    constexpr int full = cs_main::pantry_portions;
    for (item_value& item : places.subspan(cookware_place + 1)) {
        // Items outside the pantry count as 0 portions and vanish, as does a last portion; 3
        // portions become 2.
        const int portions = item.category() == category::pantry ? std::min(item.count(full), full) : 0;
        item = portions > 1 ? item.with(item.quality(), portions - 1) : item_value{};
    }
}

}  // namespace talvik
