/*
 * Finds named colours and styles in the theme asset and turns them into field values. Colours fall
 * back to `color::parse` when the theme lacks the name, while a style must be in the theme.
 */
#include "platform/ui/theme.h"

#include "platform/scene/declare.h"

namespace talvik {
namespace {

const json* theme_entry(std::string_view section, std::string_view name) {
    const auto theme = load_asset<json_file>("theme");
    const json* entries = theme ? theme->root.find(section) : nullptr;
    return entries ? entries->find(name) : nullptr;
}

}  // namespace

std::optional<color> find_color(std::string_view name) {
    const json* themed = theme_entry("colors", name);
    // The theme comes first, so its entry hides a plain colour of the same name.
    return themed ? from_json<color>(*themed) : color::parse(name);
}

color theme_color(std::string_view name) {
    const auto found = find_color(name);
    if (!found) log_warning("the theme has no colour \"{}\"", name);
    return found.value_or(color{});
}

void ui_color::from_json(const json& source, read_context&) {
    if (!source.is_text()) {
        *this = talvik::from_json<color>(source);
        return;
    }
    const std::vector<std::string> pieces = split(source.as_text(), '/');
    const auto named = find_color(pieces.front());
    // The opacity scales the colour's own alpha: 0.8 with "/0.5" gives 0.4.
    const auto opacity = pieces.size() > 1 ? parse_float(pieces[1]) : 1.0f;
    if (!named || !opacity) detail::refuse_name("colour", source.as_text());
    *this = named->with_alpha(named->a * *opacity);
}

void apply_style(component& target, std::string_view style) {
    const json* fields = theme_entry(target.type().name, style);
    // This has to throw, as the loop below reads through `fields`.
    if (!fields) detail::refuse_name("style", style);
    const declaration& declared = *find_declaration(target.type().name);
    read_context context;
    for (const json::member& entry : fields->members()) {
        const auto field = declared.fields.find(entry.key);
        if (field == declared.fields.end()) detail::refuse_name("field", entry.key);
        // Fields are set one by one, so those before a refused name stay changed.
        field->second.set(&target, entry.value, context);
    }
}

}  // namespace talvik
