#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rect.h"

namespace talvik::screen_layout {

// Where the order screens over the tea room's tables are drawn: none covers another or what must stay in sight, none
// is cut by the picture's edge, and each stays by its own table, to which a stem ties it.

// One screen's card as its table hangs it, in the view's units, with y up.
struct card {
    ui_box box;
    vec2 tie{0};     // the point of its table that its stem reaches down to
    vec2 before{0};  // how far it was moved the frame before
};

// How far each card is moved, given the cards nearest the lens first and the boxes that every card keeps clear of
// (her head and shoulders, the lamps). A card keeps its place unless it meets one of those, a nearer card, or the
// picture's edge; then it goes the least way beside or above them, `gap` clear, or wholly into or out of the picture.
// A move that takes it away from its table costs more than one along it, and it keeps to the side that it took before
// where that costs little more, so that it does not hop from side to side as the view turns.
std::vector<vec2> apart(std::span<const ui_box> kept_clear, std::span<const card> cards, float gap,
                        const ui_box& picture);

// How far the point is from the box in the view: 0 inside it.
float reach(const ui_box& box, vec2 point);

// Whether the stem from the card down to its table runs across the box.
bool stem_across(const ui_box& card, vec2 tie, const ui_box& box);

// Whether some of the box is in the picture and some not.
bool cut(const ui_box& box, const ui_box& picture);

}  // namespace talvik::screen_layout
