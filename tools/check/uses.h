#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/object.h"

namespace talvik::check {

using fault_report = std::function<void(object, std::string_view)>;

// Whether a point offers the use of a thing, rather than of a place (a date spot, a pick-up, a seat, a door).
bool is_use_of_a_thing(object point, std::string_view action);

// A point of a thing hangs under it, shows its marker over it, and is offered to a player who walks up to the
// thing's front and faces it, at its middle, at either end and in line with each of its front's corners, where one
// who comes along it stops. Its shapes must be live.
void check_use(object point, const fault_report& report);

}  // namespace talvik::check
