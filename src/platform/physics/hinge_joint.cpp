/*
 * Holds a rigid body to one axis with a Bullet hinge against the fixed world, and turns spring and
 * damper into that hinge's motor. prepare_step makes the constraint once the body is simulated and
 * drops it when it no longer is. The rest pose is taken once and outlives the constraint, so angle
 * 0 stays the same after a release.
 */
#include "platform/physics/hinge_joint.h"

#include "platform/physics/detail/world.h"
#include "platform/scene/declare.h"

namespace talvik {

struct hinge_constraint : btHingeConstraint {
    using btHingeConstraint::btHingeConstraint;
};

TALVIK_COMPONENT(hinge_joint) {
    FIELDS(anchor, axis, spring, damper, limit);
}

hinge_joint::hinge_joint() = default;

hinge_joint::~hinge_joint() = default;

float hinge_joint::angle() const {
    if (!rest_) return 0;
    const quat turn = inverse(rest_->rotation) * self().local_rotation();
    // Only the part of the turn about the axis counts. Twice an atan2 can pass half a turn, which
    // delta_angle wraps: 270 degrees reads as -90.
    return delta_angle(0, degrees(2 * std::atan2(dot(vec3{turn.x, turn.y, turn.z}, normalized(axis)), turn.w)));
}

void hinge_joint::prepare_step() {
    const auto body = sibling<rigid_body>();
    if (!rest_) rest_ = {self().parent().to_local(self().to_world(anchor)), self().local_rotation()};
    if (!body || !body->live() || !body->state().simulated()) return release();
    if (!constraint_) attach(*body);

    const vec3 world_axis = self().rotation() * normalized(axis);
    // With spring 10, damper 2 and the body at rest at 0.1 rad, the torque is -1 and the motor
    // aims at -0.5 rad/s, the speed at which spring and damper cancel.
    const float torque = -spring * radians(angle()) - damper * dot(body->angular_velocity(), world_axis);
    // As a motor it is solved together with the hinge, and stays stable however stiff it is.
    const float settled_spin = -spring * radians(angle()) / std::max(damper, 0.01f);
    constraint_->enableAngularMotor(torque != 0, settled_spin, std::abs(torque) * step_time);
}

// Bullet's hinges turn about the Z axis of a frame.
void hinge_joint::attach(rigid_body& body) {
    const quat frame = from_to_rotation(world_forward, axis);
    const object parent = self().parent();
    // The first frame is measured from the body's centre of mass, the second in world space.
    constraint_ = std::make_unique<hinge_constraint>(
        body.state().core, btTypedConstraint::getFixedBody(),
        to_bullet(anchor * self().world_scale() - body.state().center, frame),
        to_bullet(parent.to_world(rest_->anchor), parent.rotation() * rest_->rotation * frame));
    if (limit < 180) constraint_->setLimit(radians(-limit), radians(limit));
    physics().solids().addConstraint(constraint_.get());
}

void hinge_joint::release() {
    if (constraint_) physics().solids().removeConstraint(constraint_.get());
    constraint_.reset();
}

}  // namespace talvik
