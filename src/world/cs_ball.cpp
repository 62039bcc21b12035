/*
 * Each step, sends the ball back to where it started if it has dropped too low or strayed out of
 * reach, and otherwise stops it once it is slow.
 */
#include "world/cs_ball.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"

namespace talvik {

TALVIK_COMPONENT(cs_ball) {
    FIELDS(reach, strokes);
}

void cs_ball::on_start() {
    home = self().position();
}

void cs_ball::on_step() {
    const auto body = sibling<rigid_body>();
    if (!body || body->kinematic()) return;
    const vec3 at = self().position();
    if (at.y < home.y - lowest || distance(at, home) > reach) return bring_back();
    if (length(body->velocity()) >= resting_speed) return;
    body->set_velocity({});
    body->set_angular_velocity({});
}

void cs_ball::bring_back() {
    self().set_position(home);
    // Not tested here, as on_step calls this only with a body.
    const auto body = sibling<rigid_body>();
    body->set_velocity({});
    body->set_angular_velocity({});
}

}  // namespace talvik
