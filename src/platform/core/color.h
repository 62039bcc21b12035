#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace talvik {

// An sRGB colour with straight opacity, each channel 0..1.
struct color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr color from_bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    // "#rgb", "#rrggbb", "#rrggbbaa" or a common name such as "yellow".
    static std::optional<color> parse(std::string_view text);

    std::string to_html() const;
    constexpr color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr vec3 rgb() const { return {r, g, b}; }
    constexpr vec4 rgba() const { return {r, g, b, a}; }
    bool operator==(const color&) const = default;
};

color lerp(color from, color to, float factor);

}  // namespace talvik
