// The ten stages of the kiss game, and which dots each rule wants caught.
#pragma once

#include <array>

namespace talvik::kiss {

// A lane has the colour of the same number.
namespace hue {
enum : int { yellow, blue, green, pink, count };
}

// In the order of the system text "dotrules". The second and third kind come in four colourings each.
namespace rule {
enum : int { every_dot = 1, all_but_one = 2, one_pair = 6, matching_lane = 10, other_lane = 11, count = 11 };
}

inline constexpr int actions_per_stage = 10;
inline constexpr int lives = 3;

struct stage_plan {
    int rule;
    float dot_speed;   // canvas units in a frame
    float row_height;  // of the buttons, in canvas units
    bool swapped;      // the two pairs of lanes have changed sides
    float pitch = 0;   // of the music, which starts anew; 0 lets it play on
};

inline constexpr std::array<stage_plan, 10> stages{{
    {rule::every_dot, 3, 120, false, 0.8f},
    {rule::other_lane, 3, 120, false},
    {rule::all_but_one, 4, 120, false, 1},
    {rule::one_pair, 4, 220, false},
    {rule::other_lane, 4, 320, false},
    {rule::all_but_one, 5, 120, false},
    {rule::matching_lane, 3, 120, true},
    {rule::one_pair, 4, 220, true, 1.5f},
    {rule::matching_lane, 4, 320, false},
    {rule::one_pair, 5, 420, true},
}};

constexpr bool wants(int rule_number, int lane, int color) {
    constexpr int pairs[][2] = {
        {hue::blue, hue::pink}, {hue::yellow, hue::blue}, {hue::green, hue::pink}, {hue::yellow, hue::green}};
    if (rule_number == rule::every_dot) return true;
    if (rule_number < rule::one_pair) return color != rule_number - rule::all_but_one;
    if (rule_number >= rule::matching_lane) return (color == lane) == (rule_number == rule::matching_lane);
    const auto& [first, second] = pairs[rule_number - rule::one_pair];
    return color == first || color == second;
}

}  // namespace talvik::kiss
