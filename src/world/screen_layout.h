#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rect.h"

namespace talvik {

// Where the order screens over the tea room's tables are drawn, that one never covers another in the view.
namespace screen_layout {

// How far each card is moved, in the cards' own units, given where each stands (nearest the lens first) and where
// each was moved the frame before. A card keeps its place unless it meets one nearer; then it goes the least way
// beside or above those, `gap` clear of them, and keeps to the side that it took before where that costs little more,
// so that it does not hop from side to side as the view turns, and within the picture where it can.
std::vector<vec2> apart(std::span<const ui_box> cards, std::span<const vec2> before, float gap, const ui_box& picture);

}  // namespace screen_layout

}  // namespace talvik
