// Measures that hold for every body alike.
#pragma once

#include "avatar/character/character.h"

namespace talvik {

constexpr float sole = 0.015f;            // m that shoes add
constexpr float dry_depth = 0.1f;         // m of water from which nobody sits on the ground
constexpr float steepest_seat = 15;       // degrees of tilt at which a seat can still be taken
constexpr float fastest_ring = 1;         // m/s at which a swim ring can still be left
constexpr float standing_radius = 0.42f;  // m of the capsule, which a crawl lays down along the body
constexpr float spread_radius = 0.55f;    // m, for arms that swim or hold out a tool

// What is in the way of getting off a bicycle, and where a float is left, along the body's axes.
constexpr layer_mask round_bicycle = player_mask & all_layers_but(layer::seats);
constexpr vec3 float_exits[] = {{1.1f, 0.6f, 0}, {-1.1f, 0.6f, 0}};

}  // namespace talvik
