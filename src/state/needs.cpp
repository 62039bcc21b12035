/*
 * Reads the needs catalogue into one shared table and answers questions about it.
 * needs_table::read sorts the entries into points, tools and named lists, and sets aside what it
 * does not recognise as strays. The table is loaded on the first call to needs() and replaced by
 * each load_needs(). The queries at the end look up a point, a tool or a list in it, and has()
 * compares a need with the player's equipment or bag.
 */
#include "state/needs.h"

#include <optional>

#include "platform/storage/assets.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

using need = needs_table::need;

struct named_list {
    std::string_view name;
    // A pointer to member lets read() fill the right list from the entry's name, so a new list
    // needs just a row below.
    needs_table::list needs_table::* field;
};
constexpr named_list lists[] = {
    {"nosit", &needs_table::no_sitting},
    {"handonly", &needs_table::hand_only},
    {"onehand", &needs_table::one_hand_models},
};
constexpr std::string_view tool_attributes[] = {"uid", "mode", "stance", "swing", "controller", "water", "charm"};

// Separated by any white space, which lets a long list wrap.
word_list words(std::string_view text) {
    // The last element is the word being built, hence the empty one to start with. White space
    // opens a new word only if the last has letters, so runs of spaces add nothing.
    word_list found(1);
    for (const char letter : text) {
        if (!std::isspace(static_cast<unsigned char>(letter))) {
            found.back() += letter;
        } else if (!found.back().empty()) {
            found.emplace_back();
        }
    }
    // Drops the unfinished word left by trailing space or by empty text, which therefore gives an
    // empty list.
    if (found.back().empty()) found.pop_back();
    return found;
}

int place_named(std::string_view name) {
    const auto found = std::ranges::find(needs_table::place_names, name);
    if (found == needs_table::place_names.end()) return needs_table::unknown_place;
    // The position in place_names doubles as the index into the player's equipment, so both must
    // keep the same order: "shoes" gives 3, and "bag" the number just past the outfit.
    return static_cast<int>(found - needs_table::place_names.begin());
}

needs_table::point read_point(const xml_element& entry) {
    needs_table::point point{std::string{entry.attribute("kind")}, {}, entry.line};
    for (const xml_element& child : entry.children) {
        point.needs.push_back({place_named(child.name), child.name, words(child.text), child.line});
    }
    return point;
}

needs_table::tool read_tool(const xml_element& entry, std::vector<needs_table::stray>& strays) {
    for (const auto& [name, value] : entry.attributes) {
        // Unknown attributes are noted, but the tool itself is still read.
        if (!contains(tool_attributes, name)) strays.push_back({"tool " + name, entry.line});
    }
    const std::string_view water = entry.attribute("water");
    if (!water.empty() && water != "yes") strays.push_back({fmt::format("water=\"{}\"", water), entry.line});
    // The values are matched to the members of tool by position, so a change of order there must
    // be made here too.
    return {std::string{entry.attribute("uid")},        std::string{entry.attribute("mode")},
            std::string{entry.attribute("stance")},     std::string{entry.attribute("swing")},
            std::string{entry.attribute("controller")}, water == "yes",
            std::string{entry.attribute("charm")},      entry.line};
}

// As `item_value::listed_in` reads a table.
bool names(const needs_table::list& list, const item_value& item) {
    return contains(list.entries, item.category_code()) || contains(list.entries, item.id());
}

std::optional<needs_table>& loaded() {
    static std::optional<needs_table> table;
    return table;
}

}  // namespace

needs_table needs_table::read(const xml_element& root) {
    needs_table table;
    for (const xml_element& entry : root.children) {
        const auto list = std::ranges::find(lists, entry.name, &named_list::name);
        if (entry.name == "point") {
            table.points.push_back(read_point(entry));
        } else if (entry.name == "tool") {
            table.tools.push_back(read_tool(entry, table.strays));
        } else if (list != std::end(lists)) {
            // A second entry of the same name replaces the first list instead of adding to it.
            table.*(list->field) = {words(entry.text), entry.line};
        } else {
            table.strays.push_back({entry.name, entry.line});
        }
    }
    return table;
}

void load_needs() {
    const auto file = decode_asset<catalogue>("catalogues/needs");
    // A catalogue that cannot be had leaves an empty table, so needs() does not try again at each
    // question. Replacing the table invalidates pointers and references taken from it earlier,
    // including results of first_lacking and tool_of.
    loaded() = file ? needs_table::read(file->root()) : needs_table{};
}

const needs_table& needs() {
    if (!loaded()) load_needs();
    return *loaded();
}

const need* first_lacking(std::string_view point_kind) {
    const auto& points = needs().points;
    const auto point = std::ranges::find(points, point_kind, &needs_table::point::kind);
    // A kind of point that the catalogue does not list asks for nothing.
    if (point == points.end()) return nullptr;
    const auto lacking = std::ranges::find_if(point->needs, [](const need& wanted) { return !has(wanted); });
    return lacking == point->needs.end() ? nullptr : &*lacking;
}

// A need that names nothing asks for nothing, so that a refusal always has an item to name.
bool has(const need& wanted) {
    const auto listed = [&](const item_value& item) { return contains(wanted.items, item.id()); };
    if (wanted.items.empty()) return true;
    if (wanted.place == needs_table::bag) return std::ranges::any_of(cs_main::storage.inventory, listed);
    // Must stand before the lookup below, where -1 would turn into a huge index. A misspelled
    // place thus counts as lacking whenever the need lists items.
    if (wanted.place == needs_table::unknown_place) return false;
    // The bag has been dealt with above, as its number lies beyond the outfit places.
    return listed(cs_main::player.equip[static_cast<size_t>(wanted.place)]);
}

const needs_table::tool* tool_of(const item_value& item) {
    const auto& tools = needs().tools;
    const auto found = std::ranges::find(tools, item.id(), &needs_table::tool::id);
    return found == tools.end() ? nullptr : &*found;
}

bool holds_water(const item_value& item) {
    const needs_table::tool* tool = tool_of(item);
    return tool && tool->holds_water;
}

bool blocks_sitting(const item_value& item) {
    return names(needs().no_sitting, item);
}

bool stays_in_hand(const item_value& item) {
    return names(needs().hand_only, item);
}

bool leaves_a_hand_free(std::string_view model) {
    return contains(needs().one_hand_models.entries, model);
}

}  // namespace talvik
