// Seats are trigger volumes, told apart by their names. One that moves is a child of its ride.
#pragma once

#include <span>

#include "platform/scene/object.h"

namespace talvik {

enum class seat_kind {
    unknown,
    bench,
    chair,
    gondola,
    coaster,
    train,
    low_table,
    desk_left,  // entered and left on that side
    desk_right,
    table_for_two,
    bed,
    deck_chair,
    swim_ring,
    double_ring,
    dolphin,
    swing,
    seesaw,
    carousel_horse,
    rocking_horse,
    bicycle,
};

seat_kind kind_of(object seat);
bool is_desk(object seat);
bool is_swim_ring(object seat);
// A swim ring or the dolphin.
bool is_float(object seat);
// The object that moves a seat: its parent, or for the seesaw, the bicycle and the coaster the one above that.
object ride_of(object seat);

// Space feels for a seat by its volume, within this many m of a point so far above the feet, round the knees.
constexpr float seat_lap = 0.5f;
constexpr float seat_reach = 0.55f;
// Whether Space may find it: a seat's volume, or a table's.
bool is_seat_volume(object candidate);
// The seat within reach of somebody who stands or sits at `feet`; of several, the newest.
object seat_in_reach(vec3 feet);
// A seat that stands at the side of somebody at `feet`: of several, the nearest.
object seat_beside(vec3 feet);
// Nothing solid, as its back or a rail, stands between `feet` and the place on it.
bool seat_open_from(vec3 feet, object seat);
// Whether `sitter` may have it. Townspeople take a whole seat; the player and the partner share those made for two.
bool seat_is_free(object seat, object sitter);

// A ride may still be swinging from its last use.
void steady_ride(object seat);
// Takes out a ride's pitch and roll at once.
void set_level(object ride);
// Holds the ride and eases its pitch out, a little in each step. True once it is level.
bool ease_level(object ride);
bool is_level(object thing);

// In the water, or waiting at the top of the slide.
bool float_is_ready(object seat);
// For somebody who gets on or off a float: it lies deeper while it carries.
void load_float(object seat);
void unload_float(object seat);

}  // namespace talvik
