// Whatever a recipe or a rule needs can be had somewhere in town, each of the things that an activity lets the player
// wear or carry for it too, and every shop has a title.
#include <set>

#include "activities/cs_shop.h"
#include "check/check.h"
#include "platform/scene/spawn.h"
#include "platform/storage/assets.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/needs.h"
#include "world/cs_action.h"

namespace talvik::check {
namespace {

// Biscuit sticks, the fruit to practise on, tools, floats, an umbrella, a fridge, a pillow, a tablet, capsules, and
// shells and a squirrel for the counters that take them.
constexpr std::string_view needed[] = {"31021", "31022", "31023", "31024", "32104", "90700", "90701", "90702",
                                       "90703", "90704", "90706", "90601", "90602", "90605", "90011", "94304",
                                       "90201", "90501", "92000", "92001", "93011", "93012", "91001"};

using names = std::set<std::string, std::less<>>;

// What can be had in town, and the kinds of point that it offers.
std::pair<names, names> items_in_town() {
    names found, offered;
    for (const std::string& name : list_assets("levels/scene_", json_file::ending)) {
        const object level = inspect_asset(name);
        for (const auto& point : level.get_all_in_children<cs_action>()) {
            found.insert(point->obtain.id());
            offered.insert(point->action);
        }
        for (const auto& shop : level.get_all_in_children<cs_shop>()) {
            if (!cs_main::xml_system.find("s-" + shop->shop_name))
                log_warning("{}: the shop \"{}\" has no title", name, shop->shop_name);
            for (const item_value& good : shop->shop_array) {
                if (good && cs_main::f_sell_price(good) <= 0)
                    log_warning("{}: {} is on sale without a price", name, good.text());
                found.insert(good.id());
            }
        }
    }
    return {found, offered};
}

void check_shops() {
    cs_main::f_load_xml();
    const auto [available, offered] = items_in_town();
    const auto require = [&](std::string_view id) {
        if (!available.contains(id)) log_warning("{} ({}) cannot be had in any level", id, cs_main::f_item_name(id));
    };
    std::ranges::for_each(needed, require);
    for (const xml_element* recipe : cs_main::xml_recipes.entries()) {
        for (const xml_element& line : recipe->children) {
            if (is_any(line.name, "req", "opt")) require(line.text);
        }
    }
    // Any of a need's items will do, so one that cannot be had is a choice offered in vain.
    for (const needs_table::point& point : needs().points) {
        if (!offered.contains(point.kind)) continue;
        for (const needs_table::need& need : point.needs) std::ranges::for_each(need.items, require);
    }
}

const rule shops{"shops", check_shops};

}  // namespace
}  // namespace talvik::check
