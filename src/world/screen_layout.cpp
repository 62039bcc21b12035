#include "world/screen_layout.h"

#include <algorithm>
#include <limits>

namespace talvik::screen_layout {
namespace {

constexpr float rise_cost = 1.5f;  // a rise counts more than a move aside: up there hang the lamps and the ceiling
constexpr float tie_cost = 2;      // for each unit that a move lengthens its stem: far from its table, whose is it?
constexpr float change_cost = 0.5f;
constexpr float out_cost = 2;    // for the part of a card that a move takes out of the picture
constexpr float lost_cost = 1;   // for one that it takes wholly out: while its table is seen, its order is wanted
constexpr float cut_cost = 100;  // half a card at the picture's edge reads as a fault: only where nothing else will do
constexpr float tangle_cost = 0.15f;  // for a stem that crosses another's, or runs behind a nearer card
constexpr float edge = 1e-4f;         // the view's units; rounding, not a cut

bool overlaps(const ui_box& a, const ui_box& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

// How far it reaches past the picture's edges, all four added.
float out_of(const ui_box& card, const ui_box& picture) {
    const vec2 low = glm::max(picture.low - card.low, vec2{0});
    const vec2 high = glm::max(card.high - picture.high, vec2{0});
    return low.x + low.y + high.x + high.y;
}

// From a move that leaves the card cut by the picture's edge: the least further move that takes it wholly in, and on
// each side where it is cut, the least that takes it wholly out.
void in_or_out(const ui_box& there, vec2 move, const ui_box& picture, std::vector<vec2>& tries) {
    const vec2 in = glm::max(picture.low - there.low, vec2{0}) - glm::max(there.high - picture.high, vec2{0});
    tries.push_back(move + in);
    for (int axis = 0; axis < 2; ++axis) {
        vec2 out = move;
        if (there.low[axis] < picture.low[axis]) {
            out[axis] -= there.high[axis] - picture.low[axis] + edge;
            tries.push_back(out);
        }
        out = move;
        if (there.high[axis] > picture.high[axis]) {
            out[axis] += picture.high[axis] - there.low[axis] + edge;
            tries.push_back(out);
        }
    }
}

struct segment {
    vec2 from, to;
};

float turn(vec2 a, vec2 b, vec2 c) {
    const vec2 ab = b - a, ac = c - a;
    return ab.x * ac.y - ab.y * ac.x;
}

bool crosses(const segment& a, const segment& b) {
    const float a1 = turn(a.from, a.to, b.from), a2 = turn(a.from, a.to, b.to);
    const float b1 = turn(b.from, b.to, a.from), b2 = turn(b.from, b.to, a.to);
    return ((a1 > 0 && a2 < 0) || (a1 < 0 && a2 > 0)) && ((b1 > 0 && b2 < 0) || (b1 < 0 && b2 > 0));
}

// Whether any of the segment lies inside the box: clipped to it, something is left.
bool runs_through(const segment& line, const ui_box& box) {
    float enter = 0, leave = 1;
    const vec2 way = line.to - line.from;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(way[axis]) < 1e-9f) {
            if (line.from[axis] <= box.low[axis] || line.from[axis] >= box.high[axis]) return false;
            continue;
        }
        float near = (box.low[axis] - line.from[axis]) / way[axis];
        float far = (box.high[axis] - line.from[axis]) / way[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return leave - enter > edge;
}

// From the card's nearest edge down to its table.
segment stem_of(const ui_box& card, vec2 tie) {
    return {glm::clamp(tie, card.low, card.high), tie};
}

}  // namespace

float reach(const ui_box& box, vec2 point) {
    return length(point - glm::clamp(point, box.low, box.high));
}

bool stem_across(const ui_box& card, vec2 tie, const ui_box& box) {
    return runs_through(stem_of(card, tie), box);
}

bool cut(const ui_box& box, const ui_box& picture) {
    const ui_box inside = box.cut_to(picture);
    if (inside.empty()) return false;
    return inside.size().x < box.size().x - edge || inside.size().y < box.size().y - edge;
}

namespace {

// What is laid out so far, which the next card keeps clear of.
struct laid_out {
    std::vector<ui_box> placed;  // what is kept clear, and the cards
    std::vector<ui_box> cards;
    std::vector<segment> stems;

    bool meets(const ui_box& box) const {
        return std::ranges::any_of(placed, [&](const ui_box& other) { return overlaps(box, other); });
    }
    bool tangles(const segment& stem) const {
        return std::ranges::any_of(stems, [&](const segment& other) { return crosses(stem, other); }) ||
               std::ranges::any_of(cards, [&](const ui_box& other) { return runs_through(stem, other); });
    }
};

bool lost(const ui_box& card, const ui_box& picture) {
    return card.cut_to(picture).empty();
}

// What a move costs the card, clear of everything or not.
float cost_of(const card& each, vec2 move, const ui_box& picture) {
    const ui_box there = each.box.moved(move);
    const float lengthened = reach(there, each.tie) - reach(each.box, each.tie);
    const float taken_out = out_of(there, picture) - out_of(each.box, picture);
    return std::abs(move.x) + rise_cost * std::abs(move.y) + change_cost * length(move - each.before) +
           tie_cost * std::max(0.0f, lengthened) + out_cost * std::max(0.0f, taken_out) +
           (cut(there, picture) ? cut_cost : 0) + (lost(there, picture) && !lost(each.box, picture) ? lost_cost : 0);
}

vec2 least_move(const card& each, const laid_out& so_far, float gap, const ui_box& picture) {
    constexpr size_t tries_at_most = 96;
    const ui_box& box = each.box;
    // Over all of them: always clear, the last resort.
    float top = box.low.y;
    for (const ui_box& other : so_far.placed) top = std::max(top, other.high.y + gap);
    vec2 best{0, top - box.low.y};
    float best_cost = std::numeric_limits<float>::max();
    // From where it stands, out past each box that it meets, and past those that it meets there in turn; and from
    // wherever the picture's edge cuts it, wholly into the picture or out of it.
    std::vector<vec2> tries{vec2{0}, each.before, best};
    for (size_t t = 0; t < tries.size() && t < tries_at_most; ++t) {
        const vec2 move = tries[t];
        const ui_box there = box.moved(move);
        if (cut(there, picture)) in_or_out(there, move, picture, tries);
        float cost = cost_of(each, move, picture);
        if (cost >= best_cost) continue;
        if (so_far.meets(there)) {
            for (const ui_box& other : so_far.placed) {
                if (!overlaps(there, other)) continue;
                tries.emplace_back(other.low.x - gap - box.high.x, move.y);
                tries.emplace_back(other.high.x + gap - box.low.x, move.y);
                tries.emplace_back(move.x, other.high.y + gap - box.low.y);
            }
            continue;
        }
        if (so_far.tangles(stem_of(there, each.tie))) cost += tangle_cost;
        if (cost >= best_cost) continue;
        best_cost = cost;
        best = move;
    }
    return best;
}

}  // namespace

std::vector<vec2> apart(std::span<const ui_box> kept_clear, std::span<const card> cards, float gap,
                        const ui_box& picture) {
    std::vector<vec2> moves;
    laid_out so_far{{kept_clear.begin(), kept_clear.end()}, {}, {}};
    for (const card& each : cards) {
        moves.push_back(least_move(each, so_far, gap, picture));
        const ui_box there = each.box.moved(moves.back());
        so_far.placed.push_back(there);
        so_far.cards.push_back(there);
        so_far.stems.push_back(stem_of(there, each.tie));
    }
    return moves;
}

}  // namespace talvik::screen_layout
