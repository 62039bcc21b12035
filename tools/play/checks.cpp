// Commands that wait for, check, show and set the game's state.
#include <fmt/core.h>

#include "platform/scene/component.h"
#include "platform/scene/query.h"
#include "play/queries.h"
#include "play/script.h"

namespace talvik::play {
namespace {

constexpr int default_patience = 600;  // frames
constexpr float default_tolerance = 0.001f;

bool close_to(const json& found, const json& wanted, float tolerance) {
    if (found.is_number() && wanted.is_number()) return std::abs(found.as_float() - wanted.as_float()) <= tolerance;
    if (!found.is_list() || !wanted.is_list()) return found == wanted;
    return std::ranges::equal(found.items(), wanted.items(),
                              [&](const json& a, const json& b) { return close_to(a, b, tolerance); });
}

// Besides a plain value: {"above": 1, "below": 2}, {"not": "none"}, {"near": [0, 0, 1], "within": 0.5}, and
// {"has": "x"} for a part of a text or an element of a list.
bool satisfies(const json& found, const json& wanted);

bool has(const json& found, const json& part) {
    if (found.is_text()) return found.as_text().find(part.as_text()) != std::string::npos;
    return std::ranges::any_of(found.items(), [&](const json& item) { return satisfies(item, part); });
}

bool satisfies(const json& found, const json& wanted) {
    if (!wanted.is_record() || found.is_record() || wanted.members().empty()) {
        return close_to(found, wanted, default_tolerance);
    }
    return std::ranges::all_of(wanted.members(), [&](const json::member& test) {
        if (test.key == "above") return found.as_float() > test.value.as_float();
        if (test.key == "below") return found.as_float() < test.value.as_float();
        if (test.key == "not") return !satisfies(found, test.value);
        if (test.key == "has") return has(found, test.value);
        if (test.key == "near" || test.key == "within") {
            return close_to(found, wanted.at("near"), wanted.at("within").as_float());
        }
        throw data_error(fmt::format("unknown test \"{}\"", test.key));
    });
}

void require(const std::string& query, const json& wanted) {
    const json found = look_up(query);
    if (satisfies(found, wanted)) return;
    if (query == "state_hash") {
        throw data_error(
            fmt::format("found {}: the game plays differently now; pin that only if it is meant", found.dump()));
    }
    throw data_error("found " + found.dump());
}

void expect(arguments& line) {
    const std::string query = line.word();
    require(query, line.value());
}

void until(arguments& line) {
    const std::string query = line.word();
    const json wanted = line.value();
    const auto holds = [&] {
        try {
            return satisfies(look_up(query), wanted);
        } catch (const data_error&) {
            return false;  // the object may be yet to come
        }
    };
    if (!advance_until(holds, line.empty() ? default_patience : line.number())) require(query, wanted);
}

void set(arguments& line) {
    const std::string query = line.word();
    write_query(query, line.value());
}

std::map<std::string, json> remembered;

void remember(arguments& line) {
    const std::string query = line.word();
    remembered[query] = look_up(query);
}

void recall(arguments& line) {
    const std::string query = line.word();
    if (!remembered.contains(query)) throw data_error("it was never remembered");
    require(query, remembered[query]);
}

void print_tree(object top, int depth) {
    std::string components;
    for (const component* each : top.components()) components += " " + each->type().name;
    fmt::print("{:{}}{}{}{}{}\n", "", depth * 2, top.name(), top.active_self() ? "" : " (inactive)",
               components.empty() ? "" : ":", components);
    for (const object child : top.children_view()) print_tree(child, depth + 1);
}

void tree(arguments& line) {
    for (const object top : line.empty() ? root_objects() : std::vector{line.target()}) print_tree(top, 0);
}

const command waiting{"wait", [](arguments& line) { advance(line.number()); }};
const command awaiting{"until", until};
const command expecting{"expect", expect};
const command remembering{"remember", remember};
const command recalling{"recall", recall};
const command setting{"set", set};
const command printing{"print", [](arguments& line) { fmt::print("{}\n", look_up(line.word()).dump()); }};
const command listing{"tree", tree};

}  // namespace
}  // namespace talvik::play
