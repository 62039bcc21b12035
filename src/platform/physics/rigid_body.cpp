/*
 * Keeps a Bullet body in step with its component. Changes of mass, centre or inertia are only
 * noted, and worked out when catch_up or the physics next needs them. Forces and torques add up in
 * the state, while impulses become changes of speed at once; either way `accepts` decides whether
 * the body takes them. Enabling and disabling makes the colliders below look for their body again.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/detail/world.h"
#include "platform/physics/hinge_joint.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

// They have to find out again which body they belong to.
void release_colliders(object holder) {
    for (const auto& below : holder.get_all_in_children<collider>()) {
        below->state().leave();
        below->state().note_change();
    }
}

}  // namespace

TALVIK_COMPONENT(rigid_body) {
    FIELDS(drag, angular_drag, use_gravity, upright, interpolate, placed_at_rest);
    // These go through their setters, as a bare write to the field would skip the checks and the
    // notes to the physics.
    type.property("mass", &rigid_body::mass, &rigid_body::set_mass);
    type.property("kinematic", &rigid_body::kinematic, &rigid_body::set_kinematic);
    type.property("velocity", &rigid_body::velocity, &rigid_body::set_velocity);
    type.property(
        "center_of_mass", [](const rigid_body& body) { return body.state().center; }, &rigid_body::set_center_of_mass);
}

rigid_body::rigid_body() : state_(std::make_unique<body_state>(*this)) {}

rigid_body::~rigid_body() = default;

void rigid_body::set_kinematic(bool kinematic) {
    // Setting the same value again must do nothing, since restart would take away the body's
    // speed.
    if (std::exchange(kinematic_, kinematic) == kinematic) return;
    // Either flag alone keeps the body out of the simulation: a guided body that stops being
    // kinematic is still not simulated.
    state_->simulated_ = !kinematic_ && !guided_;
    physics().note_bodies_changed();
    physics().note_forces_left(*state_);
    restart();
}

void rigid_body::set_guided(bool guided) {
    if (std::exchange(guided_, guided) == guided) return;
    state_->simulated_ = !kinematic_ && !guided_;
    physics().note_bodies_changed();
    physics().note_forces_left(*state_);
    restart();
}

void rigid_body::set_passing(bool passing) {
    talvik::set_passing(*state_, passing);
}

bool rigid_body::passing() const {
    return state_->passing;
}

void rigid_body::set_firm_against(layer_mask layers) {
    state_->firm_against = layers;
}

void rigid_body::restart() {
    state_->leave();
    state_->note_moved();
    // The speeds go to zero here because velocity() answers zero for a kinematic or guided body
    // without looking; the two must agree, and a body set free again starts from rest.
    state_->core.setLinearVelocity({0, 0, 0});
    state_->core.setAngularVelocity({0, 0, 0});
}

bool rigid_body::sleeping() const {
    return state_->core.isInWorld() && !state_->core.isActive();
}

// A push wakes the body.
bool rigid_body::accepts(vec3 value) const {
    if (!is_finite(value)) log_warning("{}: refused a force or velocity that is not finite", self().path());
    // A value that is not finite is refused with a warning, but a push on a body that is not
    // simulated is dropped silently. Neither wakes it.
    if (!is_finite(value) || !state_->simulated()) return false;
    state_->core.activate();
    return true;
}

// A kinematic or guided body's speeds are held at none from the moment it becomes one, so they are answered without
// reading its Bullet body: each walker asks in every step, and that lies in a line of its own, far from this one.
vec3 rigid_body::velocity() const {
    if (kinematic_ || guided_) return {};
    return from_bullet(state_->core.getLinearVelocity());
}

void rigid_body::set_velocity(vec3 velocity) {
    // Compared first, so that setting the speed it already has does not wake a sleeping body. NaN
    // equals nothing, so it still reaches `accepts` and is refused there.
    if (velocity != this->velocity() && accepts(velocity)) state_->core.setLinearVelocity(to_bullet(velocity));
}

vec3 rigid_body::angular_velocity() const {
    if (kinematic_ || guided_) return {};
    return from_bullet(state_->core.getAngularVelocity());
}

void rigid_body::set_angular_velocity(vec3 spin) {
    if (spin != angular_velocity() && accepts(spin)) state_->core.setAngularVelocity(to_bullet(spin));
}

vec3 rigid_body::velocity_at(vec3 point) const {
    // At a spin of 2 rad/s about z, a point 0.5 m out along x moves 1 m/s along y faster than the
    // centre.
    return velocity() + cross(angular_velocity(), point - world_center_of_mass());
}

void rigid_body::add_force(vec3 force) {
    if (accepts(force)) state_->force += force;
}

void rigid_body::add_force_at(vec3 force, vec3 point) {
    add_force(force);
    add_torque(cross(point - world_center_of_mass(), force));
}

void rigid_body::add_torque(vec3 torque) {
    if (accepts(torque)) state_->torque += torque;
}

void rigid_body::add_impulse(vec3 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 m/s. set_mass lets in only finite masses above 0.
    set_velocity(velocity() + impulse / mass_);
}

void rigid_body::add_angular_impulse(vec3 impulse) {
    // The inertia tensor read below would otherwise be that of the mass and shape before the
    // latest changes.
    catch_up();
    set_angular_velocity(angular_velocity() +
                         from_bullet(state_->core.getInvInertiaTensorWorld() * to_bullet(impulse)));
}

void rigid_body::set_mass(float mass) {
    if (!(mass > 0 && std::isfinite(mass))) return log_warning("{}: refused a mass of {}", self().path(), mass);
    mass_ = mass;
    state_->note_outdated();
}

void rigid_body::set_center_of_mass(vec3 center) {
    state_->chosen_center = center;
    state_->note_outdated();
}

void rigid_body::set_inertia(vec3 inertia) {
    state_->chosen_inertia = inertia;
    state_->note_outdated();
}

void rigid_body::reset_inertia() {
    state_->chosen_inertia.reset();
    state_->note_outdated();
}

vec3 rigid_body::world_center_of_mass() const {
    catch_up();
    // The centre already has the object's scale in it, as hinge_joint::attach also takes it, so it
    // is only turned and not scaled again.
    return self().position() + self().rotation() * state_->center;
}

void rigid_body::catch_up() const {
    if (!live()) return;
    // Its mass and shape come from solid colliders alone: a trigger or a marker that has only moved waits for a
    // search that can meet it, as a parked bicycle's wheels ask for its centre in every step.
    physics().take_in_changes({.triggers = false, .query_only = false});
    // Comes after the taking in, so that it works from the colliders as they are now.
    state_->refresh();
}

void rigid_body::on_enable() {
    watch_object();
    physics().add_body(*state_);
    physics().note_bodies_changed();
    // Comes after the body is added, so that the colliders can find it when they look again.
    release_colliders(self());
}

void rigid_body::on_disable() {
    // The hinges go first, as their constraints refer to the Bullet body that restart is about to
    // take out.
    for (const auto& hinge : self().get_all<hinge_joint>()) hinge->release();
    restart();
    physics().remove_body(*state_);
    physics().forget_passing(*state_);
    physics().note_bodies_changed();
    // Ends only because leave() takes the collider out of this list. That is also why the
    // reference is taken from the back before leaving, and the list is not walked with an
    // iterator.
    while (!state_->colliders.empty()) {
        collider_state& part = *state_->colliders.back();
        part.leave();
        part.note_change();
    }
}

void rigid_body::on_moved() {
    state_->note_moved();
}

void rigid_body::on_rearranged() {
    state_->note_outdated();
}

}  // namespace talvik
