/*
 * Reads a body's forward speed and turn rate from its physics or its navigation, projecting the
 * velocities onto the body's own axes.
 */
#include "appearance/body_motion.h"

#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"

namespace talvik {

body_motion::body_motion(object body) : body_motion(body, body.get<rigid_body>().get(), body.get<nav_agent>().get()) {}

body_motion::body_motion(object body, const rigid_body* physical, const nav_agent* agent) {
    constexpr float fastest_turn = 3;      // rad/s
    constexpr float slowest_turn = 0.05f;  // less is the body settling, not turning
    if (physical) {
        forward_speed = dot(physical->velocity(), body.forward());
        turn_rate = std::clamp(dot(physical->angular_velocity(), body.up()), -fastest_turn, fastest_turn);
        if (std::abs(turn_rate) < slowest_turn) turn_rate = 0;
    }
    // An agent's speed replaces the physical one when a body has both, while the turn rate still
    // comes from the physics alone.
    if (agent) forward_speed = dot(agent->velocity(), body.forward());
}

body_motion body_motion_source::now() {
    // Sought only while the reference is empty, so a part added later is picked up at the next
    // call.
    if (!physical_) physical_ = body_.get<rigid_body>();
    if (!agent_) agent_ = body_.get<nav_agent>();
    return {body_, physical_.get(), agent_.get()};
}

}  // namespace talvik
