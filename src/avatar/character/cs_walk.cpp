/*
 * Each step turns the speeds that a path agent and physics give the body into a gait, which
 * show_gait plays and match_stride paces. The parts are looked up once in on_create and on_start;
 * a missing agent or rigid body just counts as speed 0. The posture comes from the companion's
 * shared state, the townsperson or the body itself, in that order.
 */
#include "avatar/character/cs_walk.h"

#include "appearance/wearer.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

// m/s
constexpr float noticeable = 0.01f, walking = 0.1f, running = 3, swimming_hard = 1.5f;

struct speeds {
    float guided = 0;  // m/s, by the path agent
    float pushed = 0;  // m/s, by physics
    float spin = 0;    // rad/s

    float fastest() const { return std::max(guided, pushed); }
};

gait gait_for(const speeds& now, posture pose, bool has_agent) {
    if (rests_legs(pose)) return gait::idle;
    // At 0.1 m/s or less only the spin counts, so a body that turns on the spot steps round
    // instead of standing stiff.
    if (now.fastest() <= walking) return now.spin < noticeable ? gait::idle : gait::rotate;
    // Somebody who is nudged, or placed by a script, shuffles.
    if (has_agent && now.guided < noticeable && pose == posture::free) return gait::rotate;
    // At 2 m/s a swimmer gets `run`, while somebody on foot still gets `walk`, as that limit is 3
    // m/s.
    if (pose == posture::swimming) return now.fastest() > swimming_hard ? gait::run : gait::walk;
    return pose == posture::free && now.fastest() > running ? gait::run : gait::walk;
}

}  // namespace

TALVIK_COMPONENT(cs_walk) {
    FIELDS(walk_state);
}

void cs_walk::on_create() {
    animator_comp = self().get_in_children<animator>();
}

void cs_walk::on_start() {
    agent_ = sibling<nav_agent>();
    body_ = sibling<rigid_body>();
    companion_ = is_companion(self());
    townsperson_ = sibling<cs_npc>();
}

posture cs_walk::own_posture() const {
    if (companion_) return cs_chara::sit_state;
    if (const cs_npc* townsperson = townsperson_.get()) return townsperson->sit_state;
    return posture_of(self());
}

void cs_walk::on_step() {
    nav_agent* const agent = agent_.get();
    rigid_body* const physical = body_.get();
    const posture pose = own_posture();
    speeds now;
    if (agent) now.guided = length(flattened(agent->velocity()));
    if (physical) {
        now.pushed = length(flattened(physical->velocity()));
        now.spin = length(physical->angular_velocity());
        // Only the sideways drift is stopped: the vertical speed is kept, or a falling body would
        // hang in the air. `now` still holds the drift, so this step's gait is chosen from it.
        const bool creeps = agent && pose == posture::free && now.pushed > 0 && now.fastest() <= walking;
        if (creeps) physical->set_velocity({0, physical->velocity().y, 0});
    }

    walk_state = gait_for(now, pose, agent != nullptr);
    show_gait(*animator_comp, walk_state, pose);
    // The NaN it starts with has other bits than any real speed, so the first step sets the pace
    // even for a body at rest.
    if (const float speed = now.fastest(); std::bit_cast<uint32_t>(speed) != std::bit_cast<uint32_t>(matched_speed_)) {
        match_stride(*animator_comp, speed);
        matched_speed_ = speed;
    }
}

}  // namespace talvik
