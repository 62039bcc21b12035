// What the activities ask of the outfit, the hand and the bag names items that exist, places and tool modes that the
// game knows, kinds of point that an activity declares, and models that the hand has a grip for.
#include <set>

#include "avatar/cs_body.h"
#include "check/check.h"
#include "platform/storage/assets.h"
#include "state/activity.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/needs.h"

namespace talvik::check {
namespace {

void report(int line, std::string_view fault) {
    log_warning("catalogues/needs.xml:{}: {}", line, fault);
}

// The length is tested first, so a category code such as "310" is turned down here without a
// lookup.
bool is_item(const std::string& id) {
    return id.size() == 5 && item_entry(id);
}

// Three digits that begin some item's id.
bool is_category(const std::string& code) {
    if (code.size() != 3) return false;
    for (const catalogue* file :
         {&cs_main::xml_baselayer, &cs_main::xml_clothes, &cs_main::xml_items, &cs_main::xml_food}) {
        const auto entries = file->entries();
        // A uid of "31021" makes "310" a category; one match in any of the four catalogues is
        // enough.
        if (std::ranges::any_of(entries,
                                [&](const xml_element* entry) { return (*entry)["uid"].text.starts_with(code); }))
            return true;
    }
    return false;
}

// Only the no_sitting and hand_only lists may name a whole category; points, tools and charms must
// give full item ids, so they pass false.
void require_items(const word_list& ids, int line, bool categories_too) {
    for (const std::string& id : ids) {
        if (!is_item(id) && !(categories_too && is_category(id)))
            report(line, fmt::format("names an unknown item {}", id));
    }
}

void check_points(const needs_table& table) {
    std::set<std::string> seen;
    for (const needs_table::point& point : table.points) {
        if (!use_of(point.kind)) report(point.line, fmt::format("no activity is used at a point \"{}\"", point.kind));
        // insert gives false for a kind already seen, so the first listing passes and each later
        // one is reported at its own line.
        if (!seen.insert(point.kind).second)
            report(point.line, fmt::format("the point \"{}\" is listed twice", point.kind));
        for (const needs_table::need& need : point.needs) {
            if (need.place == needs_table::unknown_place)
                report(need.line, fmt::format("there is no place \"{}\" to wear or carry things", need.place_name));
            // An empty list would pass require_items, whose loop has nothing to look at, so it is
            // reported here.
            if (need.items.empty()) report(need.line, "names no item");
            require_items(need.items, need.line, false);
        }
    }
}

void check_tools(const needs_table& table) {
    std::set<std::string> seen;
    for (const needs_table::tool& tool : table.tools) {
        require_items({tool.id}, tool.line, false);
        if (!seen.insert(tool.id).second) report(tool.line, fmt::format("the tool {} is listed twice", tool.id));
        // A mode counts as unknown if named maps it to none, so a tool cannot be listed with that
        // mode on purpose.
        if (tool_mode::named(tool.mode) == tool_mode::none)
            report(tool.line, fmt::format("{} has an unknown mode \"{}\"", tool.id, tool.mode));
        if (tool.stance.empty()) report(tool.line, fmt::format("{} has no stance", tool.id));
        const bool swung = is_any(tool_mode::named(tool.mode), tool_mode::racket, tool_mode::wand);
        if (swung && tool.swing.empty()) report(tool.line, fmt::format("{} is swung but has no swing", tool.id));
        // A charm is optional, but one that is given must be a full item id.
        if (!tool.charm.empty()) require_items({tool.charm}, tool.line, false);
    }
}

void check_models(const needs_table::list& models) {
    std::set<std::string, std::less<>> gripped;
    // If the grips do not load, the set stays empty and every model in the list is reported.
    if (const auto grips = load_asset<json_file>("grips")) {
        for (const json& row : grips->root.items()) {
            for (const json& model : row.at("models").items()) gripped.insert(model.as_text());
        }
    }
    for (const std::string& model : models.entries) {
        if (!gripped.contains(model)) report(models.line, fmt::format("no grip holds the model \"{}\"", model));
    }
}

void check_needs() {
    // Comes first, as is_category reads the catalogues held by cs_main.
    cs_main::f_load_xml();
    const needs_table& table = needs();
    check_points(table);
    check_tools(table);
    require_items(table.no_sitting.entries, table.no_sitting.line, true);
    require_items(table.hand_only.entries, table.hand_only.line, true);
    check_models(table.one_hand_models);
    for (const needs_table::stray& stray : table.strays) report(stray.line, fmt::format("unknown \"{}\"", stray.name));
}

// Building this object before main runs is what registers the check; its name is also the word the
// command line accepts to run this rule alone.
const rule needs_rule{"needs", check_needs};

}  // namespace
}  // namespace talvik::check
