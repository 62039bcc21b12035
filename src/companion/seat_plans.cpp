/*
 * Derives the companion's way onto a seat from the player's plan for it: the plan is copied, and
 * the parts in which she differs are overwritten by kind of seat. An empty result tells the
 * callers in her seating code that she cannot take the seat, or, when she is getting up, that it
 * is no longer there.
 */
#include "companion/seat_plans.h"

namespace talvik {

bool rests_on_seat(posture pose) {
    using enum posture;
    return is_any(pose, seated, at_table, riding, on_deck_chair, on_swim_ring, on_dolphin);
}

// She does as the player does, except that she takes the second place where there are two.
std::optional<seat_plan> companion_plan_for(object seat) {
    const seat_plan* players = plan_for(seat);
    if (!players) return {};
    seat_plan plan = *players;
    switch (plan.kind) {
        case seat_kind::rocking_horse:
        case seat_kind::swim_ring:
        case seat_kind::train: return {};
        // Only x changes, so the height and depth stay the player's.
        case seat_kind::bench: plan.place.x = -0.8f; break;
        case seat_kind::coaster: plan.place.x = 0.55f; break;
        case seat_kind::double_ring: plan.place.z = 0.4f; break;
        case seat_kind::bed: plan.sit_clip = "metarig|Sleep"; break;
        case seat_kind::table_for_two:
            plan.place = {0, 0, 1.05f};
            plan.adjust = {};
            plan.exit = {0.9f, 0, -0.2f};
            break;
        case seat_kind::dolphin:
            plan.place = {0, -0.27f, -0.35f};
            // The divisors are floats on purpose: 1 / 2.0f is 0.5, while 1 / 2 would be cut to 0.
            plan.adjust = {0, 1 / 2.0f, 1 / 4.0f};
            break;
        case seat_kind::bicycle:
            plan.sit_clip = "metarig|SitDolphin";
            plan.entering = posture::entering_water_seat;
            plan.place = {0, -0.14f, -0.36f};
            plan.adjust = {0, 1 / 2.0f, 1 / 3.0f};
            break;
        case seat_kind::gondola:
            // sit_on takes her facing from this spot without a check, so a gondola that lacks it
            // has to be refused here.
            if (!seat.child("trigger_cspot")) return {};
            plan.way = seat_plan::approach::glide;  // what carries a body is no floor to it
            break;
        default: break;
    }
    return plan;
}

}  // namespace talvik
