// Commands that wait for, check, show and set the game's state.
#include <fmt/core.h>

#include "platform/core/text.h"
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
// {"has": "x"} for a part of a text or an element of a list, and {"distinct": true} for a list of which no two
// elements are the same, or with "within" no two lie within that of one another in every coordinate.
bool satisfies(const json& found, const json& wanted);

bool has(const json& found, const json& part) {
    if (found.is_text()) return found.as_text().find(part.as_text()) != std::string::npos;
    return std::ranges::any_of(found.items(), [&](const json& item) { return satisfies(item, part); });
}

bool distinct(const json& found, float tolerance) {
    const std::vector<json>& items = found.items();
    for (size_t one = 0; one < items.size(); ++one) {
        for (size_t other = one + 1; other < items.size(); ++other) {
            if (close_to(items[one], items[other], tolerance)) return false;
        }
    }
    return true;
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
        if (test.key == "distinct") {
            const float apart = wanted.find("within") ? wanted.at("within").as_float() : default_tolerance;
            return distinct(found, apart) == test.value.as_bool();
        }
        if (test.key == "within" && !wanted.find("near")) return true;  // the reach of "distinct"
        if (test.key == "near" || test.key == "within") {
            return close_to(found, wanted.at("near"), wanted.at("within").as_float());
        }
        throw data_error(fmt::format("unknown test \"{}\"", test.key));
    });
}

// What `expect` and `until` test: "QUERY VALUE", or a comparison such as "QUERY = TERM + TERM - TERM", where each
// term is a JSON value or a query, or numbers of them multiplied: "6 * quality(cafe_array[2])". Numbers add, and so do
// lists of them, item by item.
struct check {
    std::string query;
    json wanted;                     // a value, or a test such as {"above": 1}
    std::string relation;            // or, in a comparison: "=", "!=", "<" or ">"
    std::vector<std::string> terms;  // with "+", "-" or "*" between them
};

constexpr std::string_view relations[] = {"=", "!=", "<", ">"};

std::string take_sign(arguments& line) {
    if (line.take("+")) return "+";
    if (line.take("*")) return "*";
    return line.take("-") ? "-" : "";
}

check read_check(arguments& line) {
    check test{.query = line.word()};
    const auto relation = std::ranges::find_if(relations, [&](std::string_view each) { return line.take(each); });
    if (relation == std::end(relations)) {
        test.wanted = line.value();
        return test;
    }
    test.relation = *relation;
    test.terms.push_back(line.word());
    for (std::string sign = take_sign(line); !sign.empty(); sign = take_sign(line)) {
        test.terms.push_back(sign);
        test.terms.push_back(line.word());
    }
    return test;
}

json term_value(const std::string& term) {
    const bool literal = contains(std::string_view{"-0123456789\"[{"}, term.front()) ||
                         contains(std::array{"true", "false", "null"}, term);
    return literal ? json::parse(term) : look_up(term);
}

json add(const json& a, const json& b, int sign) {
    if (a.is(json::kind::whole) && b.is(json::kind::whole)) return json{a.as_int() + sign * b.as_int()};
    if (a.is_number() && b.is_number()) return json{a.as_float() + static_cast<float>(sign) * b.as_float()};
    if (!a.is_list() || !b.is_list() || a.items().size() != b.items().size()) {
        throw data_error(fmt::format("{} and {} do not add up", a.dump(), b.dump()));
    }
    std::vector<json> items;
    for (size_t i = 0; i < a.items().size(); ++i) items.push_back(add(a.items()[i], b.items()[i], sign));
    return json::list(std::move(items));
}

json multiply(const json& a, const json& b) {
    if (a.is(json::kind::whole) && b.is(json::kind::whole)) return json{a.as_int() * b.as_int()};
    if (a.is_number() && b.is_number()) return json{a.as_float() * b.as_float()};
    throw data_error(fmt::format("{} and {} do not multiply", a.dump(), b.dump()));
}

// A product binds before the sums round it.
json sum_of(const std::vector<std::string>& terms) {
    json total, product = term_value(terms.front());
    int sign = 1;
    bool first = true;
    for (size_t i = 1; i + 1 < terms.size(); i += 2) {
        if (terms[i] == "*") {
            product = multiply(product, term_value(terms[i + 1]));
            continue;
        }
        total = first ? product : add(total, product, sign);
        first = false;
        sign = terms[i] == "+" ? 1 : -1;
        product = term_value(terms[i + 1]);
    }
    return first ? product : add(total, product, sign);
}

bool relates(const json& found, std::string_view relation, const json& other) {
    if (relation == "=") return close_to(found, other, default_tolerance);
    if (relation == "!=") return !close_to(found, other, default_tolerance);
    if (relation == "<") return found.as_float() < other.as_float();
    return found.as_float() > other.as_float();
}

// What was found, unless the check holds.
std::optional<std::string> fault(const check& test) {
    const json found = look_up(test.query);
    if (test.relation.empty()) {
        if (satisfies(found, test.wanted)) return std::nullopt;
        if (test.query != "state_hash") return "found " + found.dump();
        return fmt::format("found {}: the game plays differently now; pin that only if it is meant", found.dump());
    }
    const json other = sum_of(test.terms);
    if (relates(found, test.relation, other)) return std::nullopt;
    std::string side;
    for (const std::string& term : test.terms) side += (side.empty() ? "" : " ") + term;
    return fmt::format("found {}, and {} is {}", found.dump(), side, other.dump());
}

void require(const check& test) {
    if (const auto found = fault(test)) throw data_error(*found);
}

void until(arguments& line) {
    const check test = read_check(line);
    const span patience = line.empty() ? span{default_patience} : line.length();
    const auto holds = [&] {
        try {
            return !fault(test);
        } catch (const data_error&) {
            return false;  // the object may be yet to come
        }
    };
    if (!advance_until(holds, patience)) require(test);
}

void set(arguments& line) {
    const std::string query = line.word();
    write_query(query, line.value());
}

void recall(arguments& line) {
    const std::string query = line.word();
    require({.query = query, .wanted = remembered(query)});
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

std::string put_in(std::string_view text, std::string_view choice) {
    std::string out;
    for (const char c : text) c == '*' ? out += choice : out += c;
    return out;
}

// "pick NAME [PATH, ...] CHECK [LENGTH]": waits, as `until` does, for the first of the paths for which the check, with
// "*" in its queries standing for the path, holds; from then on "$NAME" stands for that path.
void pick(arguments& line) {
    const std::string name = line.word();
    const json choices = line.value();
    const check test = read_check(line);
    const span patience = line.empty() ? span{default_patience} : line.length();
    if (!choices.is_list() || choices.items().empty()) throw data_error("pick wants a list of paths");
    const auto for_choice = [&](const std::string& choice) {
        check each = test;
        each.query = put_in(test.query, choice);
        for (std::string& term : each.terms) term = put_in(term, choice);
        return each;
    };
    std::string chosen;
    const auto found = [&] {
        for (const json& choice : choices.items()) {
            try {
                if (fault(for_choice(choice.as_text()))) continue;
            } catch (const data_error&) {
                continue;  // that object may be yet to come
            }
            chosen = choice.as_text();
            return true;
        }
        return false;
    };
    if (!advance_until(found, patience)) throw data_error(fmt::format("none of {} passed", choices.dump()));
    picked()[name] = chosen;
}

const command waiting{"wait", [](arguments& line) { advance(line.length()); }};
const command awaiting{"until", until};
const command expecting{"expect", [](arguments& line) { require(read_check(line)); }};
const command remembering{"remember", [](arguments& line) { remember(line.word()); }};
const command recalling{"recall", recall};
const command setting{"set", set};
const command picking{"pick", pick};
const command printing{"print", [](arguments& line) { fmt::print("{}\n", look_up(line.word()).dump()); }};
const command listing{"tree", tree};

}  // namespace
}  // namespace talvik::play
