#pragma once

#include <cstdint>

namespace talvik {

// One bit for each of the 32 layers.
using layer_mask = uint32_t;

inline constexpr layer_mask all_layers = ~0u;
inline constexpr int layer_ignored_by_casts = 2;

constexpr layer_mask only_layers(auto... layers) {
    return (0u | ... | (1u << layers));
}

constexpr layer_mask all_layers_but(auto... layers) {
    return ~only_layers(layers...);
}

// Whether things on these two layers pass through each other, triggers included. It outlives levels, and costs
// nothing when it changes nothing.
void ignore_layer_pair(int first, int second, bool ignored = true);
bool layer_pair_ignored(int first, int second);

}  // namespace talvik
