#include "appearance/body_motion.h"

#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"

namespace talvik {

body_motion::body_motion(object body) {
    constexpr float fastest_turn = 3;      // rad/s
    constexpr float slowest_turn = 0.05f;  // less is the body settling, not turning
    if (const auto physical = body.get<rigid_body>()) {
        forward_speed = dot(physical->velocity(), body.forward());
        turn_rate = std::clamp(dot(physical->angular_velocity(), body.up()), -fastest_turn, fastest_turn);
        if (std::abs(turn_rate) < slowest_turn) turn_rate = 0;
    }
    if (const auto agent = body.get<nav_agent>()) forward_speed = dot(agent->velocity(), body.forward());
}

}  // namespace talvik
