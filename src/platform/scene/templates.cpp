/*
 * Resolves descriptions that build on others. `expand` copies the base that `find_template` gives
 * it and applies the description's own changes on top; `find_template` in turn reads and expands a
 * file or model the first time its name is asked for. The two call each other until a description
 * names no further base, so what is kept is already fully resolved.
 */
#include "platform/scene/templates.h"

#include <optional>

#include "platform/storage/model.h"

namespace talvik::detail {
namespace {

std::vector<json>& children_of(json& description) {
    json& children = description["children"];
    // A missing list is created, so even a search leaves an empty one behind.
    if (children.is_null()) children = json::list();
    return children.items();
}

// A child by its path, or else the first descendant that has that path below it.
json* find_described(json& top, std::string_view path, bool anywhere = true) {
    const size_t slash = path.find('/');
    for (json& child : children_of(top)) {
        if (child["name"] != json{std::string{path.substr(0, slash)}}) continue;
        if (slash == std::string_view::npos) return &child;
        // Below a match the rest of the path must follow directly. For "arm/hand", an "arm"
        // without a "hand" right under it is passed over, and the search goes on to the next
        // "arm".
        if (json* found = find_described(child, path.substr(slash + 1), false)) return found;
    }
    for (json& child : children_of(top)) {
        // Deeper levels come only after all direct children have failed, so a near match wins over
        // one further down.
        if (json* found = anywhere ? find_described(child, path) : nullptr) return found;
    }
    return nullptr;
}

void apply(json& target, const json& changes, std::string_view file);

void apply_overrides(json& target, const json& overrides, std::string_view file) {
    for (const auto& [path, changes] : overrides.members()) {
        json* child = find_described(target, path);
        if (!child) refuse_name("object", path);
        apply(*child, changes, file);
    }
}

// Children are added, and a component keeps the fields that the change does not name.
void apply(json& target, const json& changes, std::string_view file) {
    for (const auto& [key, value] : changes.members()) {
        if (key == "template" || key == "overrides") continue;
        if (key == "children") {
            for (const json& child : value.items()) children_of(target).push_back(expand(child, file));
        } else if (json& old = target[key]; old.is_record() && value.is_record()) {
            // Merged one level deep: changing only "range" keeps the base's "color", but a field
            // that is itself a record is replaced whole.
            for (const auto& [field, field_value] : value.members()) old[field] = field_value;
        } else {
            // A null lands here too, and the builder then makes no such component.
            old = value;
        }
    }
    // Last, so that a path can also reach children added just above.
    if (const json* overrides = changes.find("overrides")) apply_overrides(target, *overrides, file);
}

void name_meshes(json& node, std::string_view model_name) {
    for (const std::string_view user : {"mesh_renderer", "mesh_collider"}) {
        json* mesh = node.find(user) ? node[user].find("mesh") : nullptr;
        // Made complete while the model is known: "#lid" in "props/box" becomes "props/box#lid",
        // which still holds once copied into another file.
        if (mesh && mesh->as_text().starts_with('#')) *mesh = std::string{model_name} + mesh->as_text();
    }
    for (json& child : children_of(node)) name_meshes(child, model_name);
}

std::optional<json> read_template(std::string_view name) try {
    if (asset_exists(name, json_file::ending)) {
        const auto file = decode_asset<json_file>(name);
        if (!file) return std::nullopt;
        json description = file->root;
        // "props/box" gives "box"; without a slash, `npos` + 1 is 0 and the whole name is used.
        if (!description.find("name")) description["name"] = std::string{name.substr(name.rfind('/') + 1)};
        return expand(description, name);
    }
    if (!asset_exists(name, model::ending)) return std::nullopt;
    const auto file = load_asset<model>(name);
    if (!file) return std::nullopt;
    json description = file->root;
    name_meshes(description, name);
    return expand(description, name);
} catch (const data_error& error) {
    log_warning("{}: {}", name, error.what());
    return std::nullopt;
}

}  // namespace

void report(std::string_view file, std::string_view object_name, const data_error& error) {
    log_warning("{}: object \"{}\": {}", file, object_name, error.what());
}

json expand(const json& description, std::string_view file) {
    json result = json::record();
    try {
        const json* base_name = description.find("template");
        const json* base = base_name ? find_template(base_name->as_text()) : nullptr;
        if (base) result = *base;
        // Applied even when the base was not found, so the object keeps what it says itself.
        apply(result, description, file);
        if (base_name && !base) refuse_name("template", base_name->as_text());
    } catch (const data_error& error) {
        const json* name = result.find("name");
        report(file, name && name->is_text() ? name->as_text() : "", error);
    }
    return result;
}

const json* find_template(std::string_view name) {
    static name_map<std::optional<json>> expanded;
    auto known = expanded.find(name);
    if (known == expanded.end()) {
        // Entered as missing first, so that a template that builds on itself is an error and not a hang.
        std::optional<json>& entry = expanded[std::string{name}];
        // Nested templates may be added during this call, so `name_map` has to keep its entries in
        // place. A failure is kept as well, and not tried again.
        entry = read_template(name);
        known = expanded.find(name);
    }
    return known->second ? &*known->second : nullptr;
}

}  // namespace talvik::detail
