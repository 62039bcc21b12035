/*
 * Turns names written in data into objects and calls. Component classes stand in a table by name;
 * a binding read from data finds its class and operation there, converts the arguments at once and
 * keeps a closure. Which component receives the call is settled afresh each time, starting from
 * the object that was being read.
 */
#include "platform/scene/declare.h"

#include "platform/scene/loop.h"

namespace talvik {
namespace {

object find_within(object scope, std::string_view path) {
    if (const object below = scope.find_deep(path)) return below;
    return scope.matches(path) ? scope : object{};
}

component* nearest_of_type(object origin, const component_type& type) {
    for (object level = origin; level; level = level.parent()) {
        for (component* candidate : level.components()) {
            if (&candidate->type() == &type) return candidate;
        }
    }
    // Instances stand oldest first, so this takes the oldest on an active object, and an inactive
    // one only as a last resort.
    const auto active = std::ranges::find_if(type.instances, [](component* each) { return each->self().active(); });
    if (active != type.instances.end()) return *active;
    return type.instances.empty() ? nullptr : type.instances.front();
}

}  // namespace

// Made on first use, as the declarers that fill it are statics of other source files, set up in no
// fixed order.
std::map<std::string, declaration, std::less<>>& declarations() {
    static std::map<std::string, declaration, std::less<>> by_name;
    return by_name;
}

const declaration* find_declaration(std::string_view name) {
    const auto found = declarations().find(name);
    return found == declarations().end() ? nullptr : &found->second;
}

object scene_context::resolve(std::string_view path) const {
    if (path == ".") return origin;
    for (object scope = origin; scope; scope = scope.parent()) {
        if (const object found = find_within(scope, path)) return found;
        // The climb ends at a root of the file being read, so nothing above it is searched.
        if (contains(roots, scope)) break;
    }
    const std::vector<object> whole_scene = roots.empty() ? root_objects() : std::vector<object>{};
    for (const object scope : roots.empty() ? std::span{whole_scene} : roots) {
        if (const object found = find_within(scope, path)) return found;
    }
    detail::refuse_name("object", path);
}

const scene_context& scene_of(const read_context& context) {
    if (const auto* scene = dynamic_cast<const scene_context*>(&context)) return *scene;
    throw data_error("objects cannot be named here");
}

void binding::operator()() const {
    // A copy, as the call may replace this binding.
    if (const auto call = call_) call();
}

void binding::from_json(const json& source, read_context& context) {
    source_ = source;
    // Cleared first, so that a read that throws leaves no earlier call bound.
    call_ = nullptr;
    if (source.is_null()) return;
    const std::span<const json> words = source.is_list() ? std::span{source.items()} : std::span{&source, 1};
    const std::string name = words.empty() ? "" : words.front().as_text();
    // For "cs_main.f_close_all" the dot is at 7, giving "cs_main" and "f_close_all". Without a
    // dot, npos + 1 wraps to 0 and both parts are the whole name.
    const size_t dot = name.find('.');
    const declaration* owner = find_declaration(name.substr(0, dot));
    const std::string operation = name.substr(dot + 1);
    if (!owner || !owner->operations.contains(operation)) detail::refuse_name("operation", name);

    const auto call = owner->operations.at(operation)(words.subspan(1), context);
    call_ = [call, name, type = owner->type, origin = scene_of(context).origin] {
        component* target = nearest_of_type(origin, *type);
        if (!target) return log_warning("{}: nothing in the scene can do {}", origin.path(), name);
        guarded(target->self(), [&] { call(*target); });
    };
}

}  // namespace talvik
