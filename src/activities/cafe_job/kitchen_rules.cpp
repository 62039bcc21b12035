/*
 * Checks each dish of a menu against the recipe catalogue, the stocked ids and an order's time,
 * and gathers what it finds as text instead of stopping at the first. One dish can add several
 * lines, and nothing is kept between calls.
 */
#include "activities/cafe_job/kitchen_rules.h"

#include <fmt/format.h>

#include "platform/core/text.h"
#include "state/codes.h"
#include "world/cs_screen.h"

namespace talvik {
namespace {

constexpr int steps_per_minute = 60;  // of a cooker's timer
constexpr int steps_per_second = 50;

}  // namespace

std::vector<std::string> kitchen_faults(const catalogue& recipes, std::span<const std::string> menu,
                                        const std::set<std::string, std::less<>>& stocked) {
    std::vector<std::string> faults;
    for (const std::string& uid : menu) {
        const std::string id = uid.substr(0, 5);
        const xml_element& recipe = recipes.find(id);
        if (!recipe) {
            // Without a recipe there are no ingredients or time to check.
            faults.push_back(fmt::format("{} is on the menu without a recipe", id));
            continue;
        }
        for (const xml_element& line : recipe.children) {
            if (is_any(line.name, "req", "opt") && !stocked.contains(line.text))
                faults.push_back(fmt::format("{} needs {}, which the kitchen does not keep", id, line.text));
        }
        // A missing or unreadable time counts as 0; a time of 2 gives 120 steps, which at 50 a
        // second is 2.4 s.
        const int steps = parse_int(recipe["time"].text).value_or(0) * steps_per_minute;
        const float cooking = static_cast<float>(steps) / steps_per_second;
        if (cooking + serving_allowance > static_cast<float>(cs_screen::order_time))
            faults.push_back(fmt::format("{} cooks for {} s, too long for an order", id, cooking));
    }
    return faults;
}

}  // namespace talvik
