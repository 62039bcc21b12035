#include "platform/physics/detail/world.h"

namespace talvik {
namespace {

constexpr float max_spin = 7;           // rad/s
constexpr float resting_speed = 0.04f;  // m/s and rad/s; slower than this for two seconds, a body sleeps
constexpr float longest_glide = 0.5f;   // m; a pose written within a step is blended to, unless it is farther away
constexpr float bare_inertia = 0.1f;    // m², for a body without colliders
constexpr float proving_rest = 0.5f;    // s at rest that a body placed at rest needs to sleep

vec3 dragged(vec3 velocity, float drag) {
    return velocity * std::max(0.0f, 1 - drag * step_time);
}

}  // namespace

body_state::body_state(rigid_body& owner) : owner(owner) {
    core.setUserPointer(&identity);
    core.setSleepingThresholds(resting_speed, resting_speed);
    core.setFlags(0);  // no gyroscopic force
}

void body_state::note_due() {
    if (listed && !std::exchange(due, true)) physics().note_due(*this);
}

void body_state::refresh() {
    adopt_pose();
    if (outdated) rebuild();
}

void body_state::leave() {
    note_outdated();
    if (!core.isInWorld()) return;
    physics().wake_bodies_in(bounds_of(core));
    physics().solids().removeRigidBody(&core);
}

void body_state::rebuild() {
    const bool rejoining = core.isInWorld();  // built anew where it was, as when a collider or its layer changes
    leave();
    outdated = false;
    identity = {owner.self(), owner.self().layer(), this};
    assemble_shape();

    inertia = btVector3{1, 1, 1} * owner.mass_ * bare_inertia;
    if (parts_.size() == 1) parts_[0]->calculateLocalInertia(owner.mass_, inertia);
    if (parts_.size() > 1) shape_->calculateLocalInertia(owner.mass_, inertia);
    if (chosen_inertia) inertia = to_bullet(*chosen_inertia);
    core.setMassProps(simulated() ? owner.mass_ : 0, simulated() ? inertia : btVector3{0, 0, 0});
    core.forceActivationState(simulated() ? ACTIVE_TAG : ISLAND_SLEEPING);
    // Placed at rest, and joining without speed, it sleeps once it has stayed so for a moment: so the toys in a crane
    // game's case are not stepped for two seconds after the level opens. Built anew in the world meanwhile, it may be
    // pushed by its new shape, and has its time at rest counted as any body's.
    if (rejoining && head_start_ > 0) forgo_head_start();
    if (owner.placed_at_rest && !rejoining && simulated() && core.getLinearVelocity().isZero() &&
        core.getAngularVelocity().isZero()) {
        const float counted = core.getDeactivationTime();
        core.setDeactivationTime(std::max(counted, gDeactivationTime - proving_rest));
        head_start_ += core.getDeactivationTime() - counted;  // left and joined again meanwhile, it keeps the one
        rest_counted_ = core.getDeactivationTime();
        proving_from_ = last_step_.position;
    }
    place_core();
    physics().solids().addRigidBody(&core);
}

void body_state::assemble_shape() {
    std::vector<const collider_state*> solid;
    std::ranges::copy_if(colliders, std::back_inserter(solid), &collider_state::solid);
    const object self = owner.self();
    const btTransform to_body = to_bullet(self.position(), self.rotation()).inverse();

    vec3 middle;
    for (const collider_state* part : solid) {
        middle +=
            from_bullet(to_body * part->placed.getWorldTransform().getOrigin()) / static_cast<float>(solid.size());
    }
    center = chosen_center ? *chosen_center * self.world_scale() : middle;

    shape_ = std::make_unique<btCompoundShape>(false);
    parts_.clear();
    inner_radius_ = INFINITY;
    for (const collider_state* part : solid) {
        shape_->addChildShape(to_bullet(-center, {}) * to_body * part->placed.getWorldTransform(),
                              part->built.shape.get());
        parts_.push_back(part->built.shape);
        inner_radius_ = std::min(inner_radius_, part->built.inner_radius);
    }
    core.setCollisionShape(shape_.get());
    round = solid.size() == 1 && parts_[0]->getShapeType() != BOX_SHAPE_PROXYTYPE;
    if (solid.empty()) return;
    core.setFriction(solid[0]->owner.friction);
    core.setRestitution(solid[0]->owner.bounce);
}

// Position and rotation are taken apart: turning a body between steps must not pull it back to the place shown.
void body_state::adopt_pose() {
    // Read before written: most bodies have not moved, and a line that was only read is not written back.
    if (!moved) return;
    moved = false;
    const pose found{owner.self().position(), owner.self().rotation()};
    const bool fresh = !core.isInWorld() || !simulated();
    if (!fresh && found == shown_) return;

    const bool blend = !fresh && in_physics_step() && distance(found.position, true_.position) < longest_glide;
    if (fresh || found.position != shown_.position) {
        asked_.position = true_.position = found.position;
        if (!blend) step_before_.position = last_step_.position = found.position;
    }
    if (fresh || found.rotation != shown_.rotation) {
        asked_.rotation = true_.rotation = found.rotation;
        if (!blend) step_before_.rotation = last_step_.rotation = found.rotation;
    }
    shown_ = found;
    showing_true = asked_ == true_;
    if (!core.isInWorld()) return;
    const bounds was = filed_bounds(core);  // as the world last filed it, before the move
    place_core();
    core.activate();
    physics().solids().updateSingleAabb(&core);
    // A kinematic body wakes what rested on it where it was, to fall or slide off, and what it moved into.
    if (!simulated()) physics().wake_bodies_in(was, bounds_of(core));
}

void body_state::place_core() {
    core.setCenterOfMassTransform(to_bullet(true_.position + true_.rotation * center, true_.rotation));
}

void body_state::apply_forces() {
    const vec3 push = std::exchange(force, {}), twist = std::exchange(torque, {});
    velocity_before_contacts = {};
    if (!simulated() || !core.isActive()) return;

    const vec3 free_axes = owner.upright ? world_up : vec3{1};
    const vec3 acceleration = push / owner.mass_ + (owner.use_gravity ? gravity : vec3{});
    const vec3 turning = from_bullet(core.getInvInertiaTensorWorld() * to_bullet(twist));
    const vec3 spin = dragged(owner.angular_velocity() + turning * step_time, owner.angular_drag);
    velocity_before_contacts = dragged(owner.velocity() + acceleration * step_time, owner.drag);
    core.setLinearVelocity(to_bullet(velocity_before_contacts));
    core.setAngularFactor(to_bullet(free_axes));
    core.setAngularVelocity(to_bullet(clamp_length(spin * free_axes, max_spin)));
}

// A fast body is put against whatever it would pass through in this step, so that the contact is found. The step
// then moves it on along that wall, unswept: into a second wall at a corner, as a ball driven into the corner of a
// fence, it would pass through that one. So the way along the wall is swept too, and so on round a corner of three.
void body_state::stop_at_walls() {
    constexpr float core_share = 0.95f;  // of the inner radius: clear of the floor that it slides on
    constexpr int most_walls = 3;
    vec3 way = velocity_before_contacts * step_time;
    for (int wall = 0; wall < most_walls; ++wall) {
        const float travel = length(way);
        if (travel < inner_radius_ / 2) return;

        const ray path{from_bullet(core.getCenterOfMassPosition()), way / travel};
        const float radius = inner_radius_ * core_share;
        const vec3 end = path.at(travel);
        float free_way = travel;
        vec3 met;
        physics().for_each_near(
            {glm::min(path.origin, end) - radius, glm::max(path.origin, end) + radius},
            [&](const collider_state& other) {
                if (!other.solid() || other.body == this) return;
                if (!collide(identity, other.body ? other.body->identity : other.identity)) return;
                const auto hit = sweep_sphere_at(other.placed, path, radius, travel);
                if (!hit || hit->distance <= 0) return;
                // What it only grazes, as a rolling ball does its floor, the step finds anyway;
                // stopping there would leave unswept the rest of the way, and a wall on it.
                const float into = (travel - hit->distance) * -dot(hit->normal, path.direction);
                if (into < inner_radius_ / 2 || hit->distance >= free_way) return;
                free_way = hit->distance;
                met = hit->normal;
            },
            collider_kinds::untriggered);
        if (free_way >= travel) return;
        core.translate(to_bullet(path.direction * free_way));
        // The step keeps the whole of the motion along the wall, wherever on its way the wall was met.
        way -= met * dot(way, met);
    }
}

void body_state::finish_step() {
    if (!simulated()) return;
    step_before_ = last_step_;
    if (core.isActive()) {
        const quat rotation = from_bullet(core.getOrientation());
        true_ = {from_bullet(core.getCenterOfMassPosition()) - rotation * center, rotation};
    }
    last_step_ = true_;
    if (head_start_ > 0) prove_rest();
    show(true_);
}

// The world tells rest by speed alone, and a body that it pushes out of what it was put into moves without any, as
// one put a little into the floor rises out of it at 0.03 m/s. So a body that moves while it proves its rest, farther
// than it settles into what it stands on, or turns at all, has its time at rest counted as if it had been granted
// none. Asleep, or its count begun again (it has been woken, or was faster than resting), it has nothing left to
// prove.
void body_state::prove_rest() {
    const float counted = core.getDeactivationTime();
    if (!core.isActive() || counted < rest_counted_) {
        head_start_ = 0;
        return;
    }
    rest_counted_ = counted;
    const float settling = 2 * physics().solids().getSolverInfo().m_linearSlop;  // m
    constexpr float still = resting_speed / 10 * step_time;                      // rad in a step
    const quat turn = inverse(step_before_.rotation) * last_step_.rotation;
    if (distance(proving_from_, last_step_.position) <= settling && 2 * length(vec3{turn.x, turn.y, turn.z}) <= still)
        return;
    forgo_head_start();
}

void body_state::forgo_head_start() {
    core.setDeactivationTime(std::max(0.0f, core.getDeactivationTime() - std::exchange(head_start_, 0.0f)));
}

void body_state::show(const pose& wanted) {
    const bool same = std::exchange(asked_, wanted) == wanted;
    showing_true = asked_ == true_;
    if (same) return;
    owner.self().set_pose(wanted.position, wanted.rotation);
    shown_ = {owner.self().position(), owner.self().rotation()};
    moved = false;
}

void body_state::show_true_pose() {
    if (!simulated()) return;
    adopt_pose();
    if (showing_true) return;
    show(true_);
}

void body_state::show_pose_between_steps() {
    if (!simulated() || !owner.interpolate) return;
    adopt_pose();
    if (step_before_ == last_step_) return;
    const float share = step_fraction();
    show({lerp(step_before_.position, last_step_.position, share),
          slerp(step_before_.rotation, last_step_.rotation, share)});
}

}  // namespace talvik
