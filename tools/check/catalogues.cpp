// Every item can be named, priced and shown, and every recipe and capsule leads to items that exist.
#include <set>

#include "check/check.h"
#include "platform/storage/model.h"
#include "platform/storage/xml.h"

namespace talvik::check {
namespace {

using id_set = std::set<std::string>;

// Calls `visit(entry, require)`, where `require(holds, fault)` reports with the entry's file and line.
void for_each_entry(std::string_view name, auto&& visit) {
    const asset<catalogue> file = load_asset<catalogue>(fmt::format("catalogues/{}", name));
    if (!file) return;
    for (const xml_element* entry : file->entries()) {
        visit(*entry, [&](bool holds, std::string_view fault) {
            // A fault does not end the visit, so one entry can be reported for several.
            if (!holds) log_warning("catalogues/{}.xml:{}: {} {}", name, entry->line, (*entry)["uid"].text, fault);
        });
    }
}

// Being a set, the result is sorted, as `std::ranges::includes` needs, and an id that is named
// twice counts once.
id_set ids_of(const xml_element& entry, std::initializer_list<std::string_view> children) {
    id_set ids;
    for (const std::string_view name : children) {
        for (const xml_element* child : entry.all(name)) ids.insert(child->text);
    }
    return ids;
}

// The base layer and legwear are pictures on the body.
bool needs_model(const std::string& id) {
    // Goes by the first digits of the id: "7012" needs no model, while "7212" does.
    return !id.starts_with("1") && !id.starts_with("70") && !id.starts_with("71");
}

id_set check_items() {
    // Shared by all four catalogues, so an id used in both food and clothes is reported at its
    // second place.
    id_set known;
    for (const std::string_view name : {"food", "items", "clothes", "baselayer"}) {
        for_each_entry(name, [&](const xml_element& entry, auto require) {
            const std::string& id = entry["uid"].text;
            require(known.insert(id).second, "is listed twice");
            require(!entry["name"].text.empty() && !entry["text"].text.empty(), "lacks a name or a description");
            // Only the base layer may go without a price; likewise, only food must have an effect.
            require(parse_int(entry["price"].text) > 0 || name == "baselayer", "has no price");
            require(entry["effect"] || name != "food", "has no effect");
            require(asset_exists(entry["file"].text) || !needs_model(id), "has no model");
            require(asset_exists(entry["tex"].text, image::ending), "has no picture");
            require(!entry["tex2"] || asset_exists(entry["tex2"].text, image::ending), "has no second picture");
            require(asset_exists("item/i" + id, image::ending), "has no icon");
        });
    }
    return known;
}

// One list of ingredients matches both when each recipe allows all that the other requires.
bool overlap(const xml_element& first, const xml_element& second) {
    // Say one recipe requires A and B and allows C, and another requires A, B and C. The first
    // allows all three and the second allows A and B, so the list A, B, C fits both. Without the
    // optional C they would not overlap.
    return std::ranges::includes(ids_of(first, {"req", "opt"}), ids_of(second, {"req"})) &&
           std::ranges::includes(ids_of(second, {"req", "opt"}), ids_of(first, {"req"}));
}

void check_recipes(const id_set& known) {
    constexpr std::string_view collectable[] = {"300", "310", "330"};  // anything else would block the cooker
    // Holds pointers into the loaded catalogue, so they may be followed only during the visit
    // below, while the file is held.
    std::vector<const xml_element*> earlier;
    for_each_entry("recipes", [&](const xml_element& recipe, auto require) {
        const auto is_cookware = [](const std::string& id) { return id.starts_with("998"); };
        require(std::ranges::includes(known, ids_of(recipe, {"uid", "req", "opt"})), "names an unknown item");
        // Only the first three digits count, so "3104" passes as "310".
        require(contains(collectable, recipe["uid"].text.substr(0, 3)), "is not a drink, a snack or a dish");
        // Counts different ids that begin with "998": none fails, and so do two different pieces.
        require(std::ranges::count_if(ids_of(recipe, {"req"}), is_cookware) == 1, "needs one piece of cookware");
        require(parse_int(recipe["time"].text) >= 0, "has no time");
        for (const xml_element* other : earlier)
            require(!overlap(recipe, *other), "can match the same ingredients as " + (*other)["uid"].text);
        // Added only after the comparison, so no recipe is held against itself and each pair is
        // compared once.
        earlier.push_back(&recipe);
    });
}

void check_catalogues() {
    // The items come first, since the recipes and the capsules are both held against the ids
    // gathered here.
    const id_set known = check_items();
    check_recipes(known);
    for_each_entry("capsules", [&](const xml_element& capsule, auto require) {
        require(bool{capsule["prize"]}, "has no prize");
        // The capsule's own id must be a listed item too, not just its prizes.
        require(std::ranges::includes(known, ids_of(capsule, {"uid", "prize"})), "names an unknown item");
    });
}

const rule catalogues{"catalogues", check_catalogues};

}  // namespace
}  // namespace talvik::check
