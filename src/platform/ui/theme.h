// The look that all panels share, from data/theme.json: named colours, and named styles for each component.
#pragma once

#include <string_view>

#include "platform/core/codec.h"

namespace talvik {

// "accent", "ink", "paper"... An unknown name warns and gives white.
color theme_color(std::string_view name);
// A theme colour, or anything that `color::parse` knows.
std::optional<color> find_color(std::string_view name);

// A colour field that data may also fill with a theme colour's name, and an opacity after a slash: "ink/0.5".
struct ui_color : color {
    ui_color() = default;
    ui_color(color plain) : color(plain) {}
    ui_color(float red, float green, float blue, float alpha = 1) : color{red, green, blue, alpha} {}

    json to_json() const { return to_html(); }
    void from_json(const json& source, read_context&);
};

class component;

// Sets the fields that the theme lists under this name for the component's class. Throws `data_error`.
void apply_style(component& target, std::string_view style);

}  // namespace talvik
