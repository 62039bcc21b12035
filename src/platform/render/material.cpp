/*
 * Reads materials from JSON files or inline descriptions and writes them back. `visit_keys` is the
 * one table of keys and fields for both directions, so what `to_json` writes, `from_json` can
 * read. `load` keeps materials by file name and `shared` by the text of the description; both read
 * through `read_leniently`, which turns data errors into warnings, while `from_json` lets them
 * through to its caller.
 */
#include "platform/render/material.h"

#include "platform/storage/assets.h"

namespace talvik {
namespace {

// Takes a const material for writing and a mutable one for reading. A field left out here is
// neither loaded nor saved.
void visit_keys(auto& surface, auto&& visit) {
    visit("name", surface.name);
    visit("shader", surface.shader);
    visit("blend", surface.blend);
    visit("outline", surface.outline);
    visit("emission", surface.emission);
    visit("detail", surface.detail);
    visit("wind", surface.wind);
    visit("two_sided", surface.two_sided);
    const std::pair<decltype(&surface.main), std::string> layers[] = {
        {&surface.main, ""}, {&surface.second, "2"}, {&surface.third, "3"}};
    for (const auto& [layer, suffix] : layers) {
        visit("_MainTex" + suffix, layer->picture);
        visit("_Color" + suffix, layer->tint);
        visit("gain" + suffix, layer->gain);
        visit("offset" + suffix, layer->offset);
        visit("tiling" + suffix, layer->tiling);
    }
}

void read_key(material& surface, const json::member& entry, read_context& context) {
    // Accepted without a field of its own, since `from_json` has already applied it.
    bool known = entry.key == "from";
    visit_keys(surface, [&](std::string_view key, auto& field) {
        if (key != entry.key) return;
        detail::read_member(entry, field, context);
        known = true;
    });
    if (!known) detail::refuse_name("field", entry.key);
}

// As much of the description as makes sense.
material read_leniently(const json& description, std::string_view name) {
    material result;
    read_context context;
    // An error ends the reading, but keys read before it keep their new values.
    try {
        if (!description.is_null()) result.from_json(description, context);
    } catch (const data_error& error) {
        log_warning("material {}: {}", name.empty() ? result.name : name, error.what());
    }
    // Set last, so that a name taken over from a "from" material does not stick.
    if (!name.empty()) result.name = name;
    return result;
}

}  // namespace

material material::load(std::string_view name) {
    static name_map<material> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    const asset<json_file> file = load_asset<json_file>(name);
    // Nothing is entered for a missing file, so the next request looks for it again.
    if (!file) return {};
    // Entered before it is read, so that a file which starts from itself comes to an end.
    material& entry = loaded[std::string{name}];
    // Reading may load further materials into the same map, so `entry` has to stay valid while the
    // map grows.
    return entry = read_leniently(file->root, name);
}

std::shared_ptr<const material> material::shared(const json& description) {
    static name_map<std::shared_ptr<const material>> described;
    auto& entry = described[description.dump()];
    if (!entry) entry = std::make_shared<const material>(read_leniently(description, {}));
    return entry;
}

json material::to_json() const {
    json result = json::record();
    visit_keys(*this, [&](std::string_view key, const auto& field) { result[key] = talvik::to_json(field); });
    return result;
}

void material::from_json(const json& source, read_context& context) {
    if (source.is_text()) {
        // Checked first, because `load` would answer a missing file with a plain material instead
        // of an error.
        if (!asset_exists(source.as_text(), json_file::ending)) detail::refuse_name("material", source.as_text());
        *this = load(source.as_text());
        return;
    }
    // The base goes first, whatever its place in the description, so that the keys beside it
    // override it.
    if (const json* base = source.find("from")) from_json(*base, context);
    for (const json::member& entry : source.members()) read_key(*this, entry, context);
}

}  // namespace talvik
