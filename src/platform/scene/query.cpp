/*
 * Turns a text query into a `subject`, which can fetch a value as json, perhaps set it, and knows
 * the steps left to follow inside it. A leading '@' leads to an object and its components,
 * anything else but the level to the shared fields of the declared classes. A write changes a
 * fetched copy and hands the whole back to the setter. Queries and the digest first run the
 * enlisted settlers, so that they read a scene with no work left over.
 */
#include "platform/scene/query.h"

#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"

namespace talvik {
namespace {

// A value that a query begins at, and the steps that lead into it.
struct subject {
    std::function<json()> get;
    std::function<void(const json&)> set;
    std::vector<std::string> steps;
};

// "girls[9].score" is girls, 9, score.
std::vector<std::string> split_steps(std::string_view query) {
    // Dropping "]" leaves "girls[9.score", and a dot for "[" makes it "girls.9.score", which
    // splits at the dots alone.
    return split(replace_all(replace_all(query, "]", ""), "[", "."), '.');
}

std::vector<std::string> after(const std::vector<std::string>& steps, int count) {
    return {steps.begin() + count, steps.end()};
}

// Returns a reference into `value`, through which `write_query` assigns, so `value` must outlive
// it. A step that names nothing is refused, not added.
json& follow(json& value, std::span<const std::string> steps) {
    if (steps.empty()) return value;
    json* inner = value.find(steps.front());
    // An index in range wins over a field of the same name. With five items, 5 and -1 are out of
    // range and leave `inner` as `find` set it.
    if (const auto index = parse_int(steps.front()); index && *index >= 0 && *index < std::ssize(value.items())) {
        inner = &value.items()[*index];
    }
    if (!inner) detail::refuse_name("field", steps.front());
    return follow(*inner, steps.subspan(1));
}

// The subject keeps a reference to the field and a bare pointer to the owner, so it is for use at
// once, not for storing. A null owner stands for a class-wide field.
subject field_subject(const declaration::field& field, component* owner, std::vector<std::string> steps) {
    const auto set = [&field, owner](const json& value) {
        scene_context context;
        if (owner) context.origin = owner->self();
        field.set(owner, value, context);
    };
    return {[&field, owner] { return field.get(owner); }, set, std::move(steps)};
}

subject shared_subject(const std::vector<std::string>& steps) {
    // A class name in front is tried first; if that class shares no such field, the first step is
    // looked up as a field's own name.
    if (const declaration* owner = find_declaration(steps[0]); owner && steps.size() > 1) {
        const auto field = owner->shared.find(steps[1]);
        if (field != owner->shared.end()) return field_subject(field->second, nullptr, after(steps, 2));
    }
    std::vector<const declaration::field*> found;
    for (const auto& [name, declared] : declarations()) {
        if (declared.shared.contains(steps[0])) found.push_back(&declared.shared.at(steps[0]));
    }
    if (found.empty()) detail::refuse_name("field", steps[0]);
    if (found.size() > 1)
        throw data_error(fmt::format("several classes have \"{}\": put one's name in front", steps[0]));
    return field_subject(*found.front(), nullptr, after(steps, 1));
}

template <class Value>
subject property(object target, Value (object::*get)() const, void (object::*set)(Value) const) {
    return {[=] { return to_json((target.*get)()); },
            [=](const json& value) { (target.*set)(from_json<Value>(value)); },
            {}};
}

// Asked before the components, so these names hide a component's field of the same name, which
// then needs its class in front.
std::optional<subject> own_property(object target, std::string_view name) {
    if (name == "position") return property(target, &object::position, &object::set_position);
    if (name == "rotation") return property(target, &object::euler, &object::set_euler);
    if (name == "scale") return property(target, &object::local_scale, &object::set_local_scale);
    if (name == "active") return property(target, &object::active, &object::set_active);
    if (name == "layer") return property(target, &object::layer, &object::set_layer);
    if (name == "parent") return subject{[=] { return to_json(target.parent()); }, nullptr, {}};
    return std::nullopt;
}

std::optional<subject> component_property(component& owner, std::vector<std::string> steps) {
    if (steps.size() > 1 && steps[0] == owner.type().name) {
        steps = after(steps, 1);
        // Answered only behind the class name; a bare "enabled" is looked up among the declared
        // fields like any other name.
        if (steps[0] == "enabled") {
            return subject{[&owner] { return json{static_cast<bool>(owner.enabled)}; },
                           [&owner](const json& value) { owner.enabled = value.as_bool(); },
                           {}};
        }
    }
    const declaration* declared = find_declaration(owner.type().name);
    if (!declared || !declared->fields.contains(steps[0])) return std::nullopt;
    return field_subject(declared->fields.at(steps[0]), &owner, after(steps, 1));
}

subject object_subject(object target, const std::vector<std::string>& steps) {
    if (auto own = own_property(target, steps[0])) {
        own->steps = after(steps, 1);
        return *own;
    }
    for (component* owner : target.components()) {
        if (auto found = component_property(*owner, steps)) return *found;
    }
    throw data_error(fmt::format("{} has no \"{}\"", target.path(), steps[0]));
}

// Names may have dots in them too ("hand.R"), so the longest path that names an object wins.
subject object_subject(std::string_view query) {
    // For "hand.R.position" this tries "hand.R", and "hand" only if there is no such object.
    // Stopping at a dot in front keeps `dot - 1` from wrapping round.
    for (size_t dot = query.rfind('.'); dot != std::string_view::npos && dot > 0; dot = query.rfind('.', dot - 1)) {
        if (const object target = find_anywhere(query.substr(0, dot))) {
            return object_subject(target, split_steps(query.substr(dot + 1)));
        }
    }
    // Waiting for something to come or go must not fail while it is not there.
    if (query.ends_with(".active")) return {[] { return json{false}; }, nullptr, {}};
    detail::refuse_name("object", query.substr(0, query.rfind('.')));
}

subject find_subject(std::string_view query) {
    if (query == "level") return {[] { return json{current_level()}; }, nullptr, {}};
    return query.starts_with('@') ? object_subject(query.substr(1)) : shared_subject(split_steps(query));
}

std::vector<void (*)()>& settlers() {
    static std::vector<void (*)()> all;  // settlers enlist while other statics are still being set up
    return all;
}

void settle() {
    // They run in the order they enlisted, which is not fixed across source files, so no settler
    // may count on another having run before it.
    for (const auto run : settlers()) run();
}

// FNV-1a.
struct hasher {
    void add(std::string_view bytes) {
        for (const unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001b3;
    }

    void add(object top) {
        add(top.name());
        add(top.active() ? "+" : "-");
        // `world_matrix` works out a stale pose first, so the sum does not depend on who asked for
        // the pose before. The raw bytes count, so 0 and -0 differ.
        add({reinterpret_cast<const char*>(&top.world_matrix()), sizeof(mat4)});
        for (const object child : top.children_view()) add(child);
    }

    uint64_t sum = 0xcbf29ce484222325;
};

}  // namespace

json read_query(std::string_view query) {
    settle();
    const subject found = find_subject(query);
    json whole = found.get();
    return follow(whole, found.steps);
}

json read_query(object target, std::string_view steps) {
    settle();
    const subject found = object_subject(target, split_steps(steps));
    json whole = found.get();
    return follow(whole, found.steps);
}

void write_query(std::string_view query, const json& value) {
    settle();
    const subject found = find_subject(query);
    if (!found.set) throw data_error(fmt::format("{} cannot be set", query));
    json whole = found.get();
    // For `girls[9].score` all of `girls` is fetched, one score replaced in the copy, and all of
    // it set again. Without steps the whole value is replaced. A step refused here throws before
    // the setter runs.
    follow(whole, found.steps) = value;
    found.set(whole);
}

object find_anywhere(std::string_view path) {
    if (const object active = find_object(path)) return active;
    return find_first_reached(path);
}

state_settler::state_settler(void (*settle)()) {
    settlers().push_back(settle);
}

uint64_t state_hash() {
    settle();
    hasher hash;
    // By the fields' names alone, so that moving a field from one class to another changes nothing.
    std::vector<std::pair<std::string_view, std::string>> fields;
    for (const auto& [class_name, declared] : declarations()) {
        for (const auto& [name, field] : declared.shared) fields.emplace_back(name, field.get(nullptr).dump());
    }
    // Sorted by name and then by value, so that the order of the classes does not count even where
    // two of them share a field's name.
    std::ranges::sort(fields);
    for (const auto& [name, value] : fields) {
        hash.add(name);
        hash.add(value);
    }
    for (const object root : root_objects()) hash.add(root);
    return hash.sum;
}

}  // namespace talvik
