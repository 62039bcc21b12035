/*
 * Turns json descriptions into live objects, and replaces one level by the next. A builder does
 * the work in stages that must keep their order: `add_root` makes the objects and attaches their
 * components, `read_fields` fills those components in, and `activate` wakes the roots. Between the
 * first two stages it holds pointers into the json, so the caller keeps the json alive and in
 * place until the fields are read. A level change is only noted in `next_level`;
 * `swap_level_if_pending` later unloads the old level and builds the new one.
 */
#include "platform/scene/spawn.h"

#include "platform/scene/declare.h"
#include "platform/scene/scene_node.h"
#include "platform/scene/templates.h"
#include "platform/storage/model.h"

namespace talvik {
namespace {

std::string level_name;
std::optional<std::string> next_level;

// Makes the objects of one file. They stay inactive until all are there and have their fields, so that references
// work in any direction and no callback meets a half-made neighbour.
class builder {
public:
    // Holds only a view, so the text must outlive the builder: `swap_level_if_pending` keeps its
    // joined name in a local for that.
    explicit builder(std::string_view file) : file_(file) {}

    object add_root(const json& description, object parent) {
        const object root = object::create("", parent);
        // Off before anything is attached. What the description asks for waits in
        // `wanted_active_`, at the same index as the root in `roots_`.
        root.set_active(false);
        roots_.push_back(root);
        describe(root, description);
        wanted_active_.push_back(wants_active(description));
        return root;
    }

    void read_fields() {
        for (const pending_fields& pending : pending_) {
            scene_context context;
            context.origin = pending.target->self();
            context.roots = roots_;
            for (const json::member& field : pending.fields->members()) {
                // Tried field by field, so that a bad value costs that one field and the
                // component's others are still read.
                attempt(context.origin, pending.target->type().name, [&] { read_field(pending, field, context); });
            }
        }
    }

    // All before the first callback, so that each one can find every object of the file.
    void activate() const {
        std::vector<ref<component>> waking;
        // The flags of all the roots are set before `settle_all`, so that a callback in the first
        // root already finds those of the last one set.
        for (size_t i = 0; i < roots_.size(); ++i) detail::activate_silently(roots_[i], wanted_active_[i], waking);
        detail::settle_all(waking);
    }

private:
    struct pending_fields {
        component* target;
        const declaration* declared;
        const json* fields;
    };

    static bool wants_active(const json& description) {
        const json* active = description.find("active");
        // Only a literal false turns an object off: without the key, or with a value of another
        // kind, it counts as active.
        return !active || *active != json{false};
    }

    // Catches `data_error` alone; any other exception passes through and ends the build.
    void attempt(object target, std::string_view key, auto&& step) const try {
        step();
    } catch (const data_error& error) {
        detail::report(file_, target.path(), data_error{fmt::format("{}: {}", key, error.what())});
    }

    void describe(object target, const json& description) {
        // The name goes first, wherever it stands in the record, so that warnings about the other
        // entries can show it in the object's path.
        if (const json* name = description.find("name"))
            attempt(target, "name", [&] { target.set_name(name->as_text()); });
        for (const json::member& entry : description.members()) {
            attempt(target, entry.key, [&] { apply(target, entry.key, entry.value); });
        }
    }

    void apply(object target, std::string_view key, const json& value) {
        if (key == "name") return;
        // The result is dropped: `wants_active` supplies the flag to `add_root` and
        // `add_children`.
        if (key == "active") return static_cast<void>(value.as_bool());
        if (key == "tag") return target.set_tag(value.as_text());
        if (key == "layer") return target.set_layer(value.as_int());
        if (key == "position") return target.set_local_position(from_json<vec3>(value));
        if (key == "rotation") return target.set_local_rotation(from_json<quat>(value));
        if (key == "scale") return target.set_local_scale(from_json<vec3>(value));
        if (key == "children") return add_children(target, value);
        if (value.is_null()) return;  // takes away a component of the template
        // A key that was not handled above names a component. One record makes one component; a
        // list of two records attaches two of the same type.
        if (!value.is_list()) return add_component(target, key, value);
        for (const json& fields : value.items()) add_component(target, key, fields);
    }

    void add_children(object parent, const json& descriptions) {
        for (const json& description : descriptions.items()) {
            const object child = object::create("", parent);
            child.set_active(wants_active(description));
            describe(child, description);
        }
    }

    void add_component(object target, std::string_view name, const json& fields) {
        const declaration* declared = find_declaration(name);
        if (!declared) detail::refuse_name("component", name);
        if (!fields.is_record()) throw data_error("expected a record of fields");
        auto made = declared->make();
        // The raw pointer is taken before ownership passes to `attach_component`, and `fields` has
        // to stay where it is until `read_fields`.
        pending_.push_back({made.get(), declared, &fields});
        detail::attach_component(target, std::move(made), *declared->type);
    }

    static void read_field(const pending_fields& pending, const json::member& source, scene_context& context) {
        // Handled before the lookup, so it works for a component that declares no such field.
        if (source.key == "enabled") {
            pending.target->enabled = source.value.as_bool();
            return;
        }
        const auto field = pending.declared->fields.find(source.key);
        if (field == pending.declared->fields.end()) detail::refuse_name("field", source.key);
        try {
            field->second.set(pending.target, source.value, context);
        } catch (const data_error& error) {
            detail::rethrow_within(source.key, error);
        }
    }

    std::string_view file_;
    std::vector<object> roots_;
    std::vector<bool> wanted_active_;
    std::vector<pending_fields> pending_;
};

// Without a template the result is an empty object, with a warning unless the name is empty too.
// `made` then has no roots, and activating it does nothing.
object build_template(std::string_view name, object parent, builder& made) {
    const json* description = detail::find_template(name);
    if (!description) {
        if (!name.empty()) log_warning("missing template {}", name);
        return {};
    }
    const object root = made.add_root(*description, parent);
    made.read_fields();
    return root;
}

void build_level(std::string_view asset_name, object parent, builder& made) {
    const auto file = decode_asset<json_file>(asset_name);
    if (!file) return;
    const json* objects = file->root.find("objects");
    if (!objects || !objects->is_list()) return log_warning("{}: a level needs a list of \"objects\"", asset_name);
    std::vector<json> descriptions;
    // The vector is full before the first `add_root`, since growing it later would move the
    // descriptions that the builder points into. They die with this function, so afterwards `made`
    // may be activated but must not read fields again.
    for (const json& description : objects->items()) descriptions.push_back(detail::expand(description, asset_name));
    for (const json& description : descriptions) made.add_root(description, parent);
    made.read_fields();
}

void unload_level() {
    for (const object root : root_objects()) {
        if (!root.node()->kept) root.destroy();
    }
    detail::destroy_doomed();
    forget_assets<model>("levels/");
    detail::announce_level_unloaded();
}

}  // namespace

object spawn(std::string_view name, object parent) {
    builder made{name};
    const object root = build_template(name, parent, made);
    made.activate();
    return root;
}

object spawn(std::string_view name, vec3 position, quat rotation, object parent) {
    builder made{name};
    const object root = build_template(name, parent, made);
    // Placed before `activate`, so that the creation callbacks see this pose and not the
    // template's own.
    root.set_pose(position, rotation);
    made.activate();
    return root;
}

object spawn_inactive(std::string_view name, object parent) {
    builder made{name};
    // Without `activate` the root stays off, whatever its template wants, until the caller turns
    // it on.
    return build_template(name, parent, made);
}

object spawn_described(const json& description, object parent) {
    constexpr std::string_view source = "description";
    // Lives to the end of the function, as the builder points into it until `read_fields` is done.
    const json expanded = detail::expand(description, source);
    builder made{source};
    const object root = made.add_root(expanded, parent);
    made.read_fields();
    made.activate();
    return root;
}

std::optional<std::string> level_fault(std::string_view name, bool templates) try {
    if (!asset_exists(name, json_file::ending)) return fmt::format("{}{} is missing", name, json_file::ending);
    const auto bytes = read_asset(name, json_file::ending);
    if (!bytes) return fmt::format("{}{} cannot be read", name, json_file::ending);
    const json root = json::parse(*bytes);
    const json* objects = root.find("objects");
    if (!objects || !objects->is_list())
        return fmt::format("{}{}: a level needs a list of \"objects\"", name, json_file::ending);
    for (const json& description : objects->items()) {
        const json* base = templates ? description.find("template") : nullptr;
        // Builds the template rather than looking for its file, so one that exists but cannot be
        // decoded is a fault too. The result is kept for when the level is loaded.
        if (base && !detail::find_template(base->as_text())) {
            return fmt::format("{}{}: template {} cannot be built", name, json_file::ending, base->as_text());
        }
    }
    return std::nullopt;
} catch (const data_error& error) {
    return fmt::format("{}{}: {}", name, json_file::ending, error.what());
}

object inspect_asset(std::string_view name) {
    const object holder = object::create(name);
    holder.set_active(false);
    builder made{name};
    // A name under levels/ that has no json file goes to `build_template`, which looks for a model
    // as well.
    if (name.starts_with("levels/") && asset_exists(name, json_file::ending)) {
        build_level(name, holder, made);
    } else {
        build_template(name, holder, made);
    }
    made.activate();
    return holder;
}

void load_level(std::string_view name) {
    if (!asset_exists(fmt::format("levels/{}", name), json_file::ending)) return log_warning("missing level {}", name);
    // The last request before the swap wins. A missing level returns above and leaves an earlier
    // request standing.
    next_level = name;
}

const std::string& current_level() {
    return level_name;
}

bool level_pending() {
    return next_level.has_value();
}

void detail::swap_level_if_pending() {
    if (!next_level) return;
    // Cleared before the unloading, so that a `load_level` made during the swap is a new request
    // and waits for the next call.
    const std::string name = *std::exchange(next_level, std::nullopt);
    unload_level();
    // Set between the two halves: the old name holds while the old level goes, and the new level's
    // callbacks read the new one. It changes even if the file then turns out to have no usable
    // list.
    level_name = name;
    const std::string file = "levels/" + name;
    builder made{file};
    build_level(file, {}, made);
    made.activate();
    component_life::start_pending();
}

void detail::forget_level() {
    level_name.clear();
    next_level.reset();
}

}  // namespace talvik
