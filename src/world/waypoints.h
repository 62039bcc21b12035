// What a townsperson does at a waypoint, which its name says. A route is an object whose child "all_wp" holds the
// waypoints in order; each stands where she walks to and faces the way she turns there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace talvik {

enum class stop_act {
    photo,    // takes a picture
    basin,    // washes her hands at the shrine's water basin
    pray,     // rings the shrine's bell and prays
    shop,     // buys something to eat or drink
    clothes,  // a pupil changes her shoes, or into sports clothes
    roam,     // walks on to any waypoint but the first
    start,    // runs from here
    study,    // sits down at a desk
    rewind,   // back to the second waypoint
    leave,    // leaves the level
    pause,    // stands a while
    stay,     // stands for good
};

stop_act act_at(std::string_view waypoint_name);
// What the shop of that name sells, one drawn at random; empty for a name that is no shop of ours.
std::string bought_at(std::string_view waypoint_name);
// A pupil's change at a clothes waypoint.
enum class change { none, indoor_shoes, own_shoes, sports };
change change_at(std::string_view waypoint_name);
// The waypoints of a route, in order; none for an object that is no route.
std::vector<object> waypoints_of(object route);

}  // namespace talvik
