/*
 * Reads what happens at a waypoint from its name alone: the act, the goods bought and the change
 * of clothes. The three lookups are separate and match case exactly, and a name that fits nothing
 * gets a neutral answer: stay, an empty string or none.
 */
#include "world/waypoints.h"

#include <algorithm>
#include <string>

#include "platform/core/random.h"

namespace talvik {
namespace {

struct act_name {
    std::string_view text;
    bool whole;  // else a part of the name will do
    stop_act act;
};

// The first that fits wins, so the plain "wp" comes last.
constexpr act_name act_names[] = {
    {"wp_photo", false, stop_act::photo},     {"wp_temizuya", true, stop_act::basin},
    {"wp_pray", true, stop_act::pray},        {"wp_shop", false, stop_act::shop},
    {"wp_clothes", false, stop_act::clothes}, {"wp_roam", false, stop_act::roam},
    {"wp_start", false, stop_act::start},     {"wp_study", false, stop_act::study},
    {"wp_rewind", false, stop_act::rewind},   {"wp_return", false, stop_act::leave},
    {"wp", false, stop_act::pause},
};

struct shop_goods {
    std::string_view name;
    int first, last;  // item ids, of which one is drawn
};

constexpr shop_goods shops[] = {
    {"wp_shop_drinks", 30001, 30010},
    {"wp_shop_taiyaki", 31002, 31002},
    {"wp_shop_corn", 31054, 31054},
    {"wp_shop_ringo", 31055, 31055},
};

}  // namespace

// A partial text may stand anywhere in the name, so "wp_shop_corn" is a shop. "wp_pray2" misses
// the row that wants the whole name and falls through to "wp", a pause.
stop_act act_at(std::string_view waypoint_name) {
    for (const act_name& each : act_names) {
        const bool fits =
            each.whole ? waypoint_name == each.text : waypoint_name.find(each.text) != std::string_view::npos;
        if (fits) return each.act;
    }
    return stop_act::stay;
}

std::string bought_at(std::string_view waypoint_name) {
    // Here the whole name must match, unlike in act_at: "wp_shop_books" is a shop there but sells
    // nothing here.
    const auto* shop = std::ranges::find(shops, waypoint_name, &shop_goods::name);
    if (shop == std::end(shops)) return {};
    return std::to_string(random_int(shop->first, shop->last + 1));
}

// The first part found decides, so a name with both "uwabaki" and "shoes" in it means the indoor
// pair.
change change_at(std::string_view waypoint_name) {
    const auto has = [&](std::string_view part) { return waypoint_name.find(part) != std::string_view::npos; };
    if (has("uwabaki")) return change::indoor_shoes;
    if (has("shoes")) return change::own_shoes;
    if (has("sports")) return change::sports;
    return change::none;
}

std::vector<object> waypoints_of(object route) {
    return route.child("all_wp").children();
}

}  // namespace talvik
