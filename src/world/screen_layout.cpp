#include "world/screen_layout.h"

#include <algorithm>
#include <limits>

namespace talvik::screen_layout {
namespace {

constexpr float rise_cost = 2.5f;  // a rise counts more than a move aside: up there hang the lamps and the ceiling
constexpr float change_cost = 0.5f;
constexpr float out_cost = 2;  // for the part of a card that a move takes out of the picture

bool overlaps(const ui_box& a, const ui_box& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

// How far it reaches past the picture's edges, all four added.
float out_of(const ui_box& card, const ui_box& picture) {
    const vec2 low = glm::max(picture.low - card.low, vec2{0});
    const vec2 high = glm::max(card.high - picture.high, vec2{0});
    return low.x + low.y + high.x + high.y;
}

}  // namespace

std::vector<vec2> apart(std::span<const ui_box> cards, std::span<const vec2> before, float gap, const ui_box& picture) {
    constexpr size_t tries_at_most = 64;
    std::vector<vec2> moves;
    std::vector<ui_box> placed;
    for (size_t i = 0; i < cards.size(); ++i) {
        const ui_box& card = cards[i];
        const vec2 last = i < before.size() ? before[i] : vec2{0};
        // Over all of them: always clear, the last resort.
        float top = card.low.y;
        for (const ui_box& other : placed) top = std::max(top, other.high.y + gap);
        vec2 best{0, top - card.low.y};
        float best_cost = std::numeric_limits<float>::max();
        // From where it stands, out past each card that it meets, and past those that it meets there in turn.
        std::vector<vec2> tries{vec2{0}, last, best};
        for (size_t t = 0; t < tries.size() && t < tries_at_most; ++t) {
            const vec2 move = tries[t];
            const ui_box there = card.moved(move);
            const float cost = std::abs(move.x) + rise_cost * std::abs(move.y) + change_cost * length(move - last) +
                               out_cost * out_of(there, picture);
            if (cost >= best_cost) continue;
            bool met = false;
            for (const ui_box& other : placed) {
                if (!overlaps(there, other)) continue;
                met = true;
                tries.emplace_back(other.low.x - gap - card.high.x, move.y);
                tries.emplace_back(other.high.x + gap - card.low.x, move.y);
                tries.emplace_back(move.x, other.high.y + gap - card.low.y);
            }
            if (met) continue;
            best_cost = cost;
            best = move;
        }
        moves.push_back(best);
        placed.push_back(card.moved(best));
    }
    return moves;
}

}  // namespace talvik::screen_layout
