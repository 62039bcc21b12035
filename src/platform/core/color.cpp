/*
 * Turns colour text into channels and back, and blends colours. A name is looked up first and its
 * hex text goes through the same parser, so both forms share one path. Writing gives the
 * eight-digit form, which `parse` accepts.
 */
#include "platform/core/color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <utility>

namespace talvik {
namespace {

constexpr std::pair<std::string_view, std::string_view> named_colors[] = {
    {"white", "#ffffff"},   {"black", "#000000"},   {"grey", "#808080"},      {"gray", "#808080"},
    {"silver", "#c0c0c0"},  {"red", "#ff0000"},     {"green", "#008000"},     {"blue", "#0000ff"},
    {"yellow", "#ffff00"},  {"orange", "#ffa500"},  {"cyan", "#00ffff"},      {"aqua", "#00ffff"},
    {"magenta", "#ff00ff"}, {"lime", "#00ff00"},    {"purple", "#800080"},    {"brown", "#a52a2a"},
    {"maroon", "#800000"},  {"navy", "#000080"},    {"olive", "#808000"},     {"teal", "#008080"},
    {"pink", "#ffc0cb"},    {"clear", "#00000000"}, {"lightblue", "#add8e6"},
};

}  // namespace

std::optional<color> color::parse(std::string_view text) {
    for (const auto& [name, html] : named_colors) {
        // The recursion goes one level deep, since the table's values start with '#' and match no
        // name.
        if (name == text) return parse(html);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t digits = 0;
    // Stopping short of the end means a character that is no hex digit. An empty or overlong run
    // of digits gets past this test and is turned away by its length below.
    if (std::from_chars(text.begin(), text.end(), digits, 16).ptr != text.end()) return std::nullopt;
    const auto byte = [&](int place) { return static_cast<int>(digits >> (8 * place) & 0xff); };
    // Multiplying by 0x11 doubles a digit: "#f80" gives 0xff, 0x88 and 0x00.
    const auto nibble = [&](int place) { return static_cast<int>(digits >> (4 * place) & 0xf) * 0x11; };
    switch (text.size()) {
        case 3: return from_bytes(nibble(2), nibble(1), nibble(0));
        case 6: return from_bytes(byte(2), byte(1), byte(0));
        case 8: return from_bytes(byte(3), byte(2), byte(1), byte(0));
        default: return std::nullopt;
    }
}

std::string color::to_html() const {
    // Channels outside 0..1 are clamped first, so each fits two digits.
    const auto byte = [](float channel) { return round_to_int(clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

color lerp(color from, color to, float factor) {
    const vec3 rgb = lerp(from.rgb(), to.rgb(), factor);
    return {rgb.r, rgb.g, rgb.b, lerp(from.a, to.a, factor)};
}

}  // namespace talvik
