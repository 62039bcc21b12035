#include "platform/physics/detail/world.h"

#include <cmath>

namespace talvik {
namespace {

constexpr float rounding = 1e-3f;  // a smaller change of scale, or of place within a body, is only rounding
constexpr float slack = 0.05f;     // m round a moving collider's box, so that the tree is not refiled every step

body_state* live_body_above(object start) {
    for (object level = start; level; level = level.parent()) {
        if (const auto body = level.get<rigid_body>(); body && body->live()) return &body->state();
    }
    return nullptr;
}

bool nearly_equal(const btTransform& first, const btTransform& second) {
    const auto near = [](const btVector3& a, const btVector3& b) { return a.distance2(b) < rounding * rounding; };
    return near(first.getOrigin(), second.getOrigin()) && near(first.getBasis()[0], second.getBasis()[0]) &&
           near(first.getBasis()[1], second.getBasis()[1]);
}

btTransform pose_of(object target, vec3 offset = {}) {
    return to_bullet(target.position() + target.rotation() * offset, target.rotation());
}

}  // namespace

void collider_state::note_change() {
    if (owner.live() && !std::exchange(noted, true)) physics().changed.push_back(this);
}

void collider_state::refresh() {
    noted = false;
    const vec3 scale = owner.self().world_scale();
    if (outdated || distance(scale, scale_) > rounding * length(scale)) {
        leave();
        scale_ = scale;
        join();
    } else if (leaf) {
        place();
    }
}

bool collider_state::may_meet(const btDbvtVolume& region) {
    // m, and a share of the distance from the world's middle: more than the rounding of the world poses.
    constexpr float rounding_room = 1e-3f, rounding_share = 1e-4f;
    if (outdated || !(trigger || query_only) || !leaf || !(least_scale_ > 0)) return true;
    if (const uint64_t now = object::pose_changes(); std::exchange(bounded_at_, now) != now) {
        const object::pose_bound at = owner.self().bound_from_known_pose();
        const float grown = std::max(1.0f, at.scale / least_scale_);
        float room = at.reach + reach_ * grown;
        room += rounding_room + rounding_share * (length(at.centre) + room);
        if (!is_finite(at.centre) || !std::isfinite(room)) {
            bounded_at_ = 0;
            return true;
        }
        bound_ = to_volume({at.centre - room, at.centre + room});
    }
    return Intersect(bound_, region) || Intersect(leaf->volume, region);
}

void collider_state::join() {
    outdated = false;
    built = owner.build_shape(scale_);
    if (!built.shape) return;
    // Bullet boxes a shape by its own box's middle and half size turned with it, within a ball of that half size.
    btVector3 low, high;
    built.shape->getAabb(btTransform::getIdentity(), low, high);
    reach_ = length(built.offset) + ((low + high) / 2).length() + ((high - low) / 2).length();
    least_scale_ = std::min({std::abs(scale_.x), std::abs(scale_.y), std::abs(scale_.z)});
    bounded_at_ = 0;
    identity = {owner.self(), owner.self().layer()};
    layer = static_cast<uint8_t>(identity.layer);
    trigger = owner.is_trigger();
    query_only = owner.query_only;
    placed.setCollisionShape(built.shape.get());
    placed.setWorldTransform(pose_of(owner.self(), built.offset));
    placed.setUserPointer(&identity);
    placed.setFriction(owner.friction);
    placed.setRestitution(owner.bounce);
    placed_box = to_volume(bounds_of(placed));
    leaf = (trigger ? physics().triggers : physics().tree).insert(placed_box, this);
    physics().note_changed(leaf->volume, nullptr, trigger);  // news to every body, as it has none yet
    met_in = 0;  // what it found round itself before may be of its body now, or of its old one

    body = live_body_above(owner.self());
    if (!trigger && !body) {
        fixed_leaf = physics().fixed.insert(placed_box, this);
        ++physics_world::fixed_changes;
        physics().note_fixed_boxes_changed();
    }
    if (body) {
        if (!query_only) physics().note_mover_changed(*this);
        body->colliders.push_back(this);
        if (solid()) body->note_outdated();
        in_body_ = pose_of(body->owner.self()).inverseTimes(placed.getWorldTransform());
    } else if (solid()) {
        placed.forceActivationState(ISLAND_SLEEPING);
        physics().solids().addCollisionObject(&placed);
        physics().static_changes.push_back(bounds_of(placed));
    }
}

void collider_state::place() {
    const bool in_world = placed.getBroadphaseHandle();
    const bounds was = in_world ? filed_bounds(placed) : bounds{};
    placed.setWorldTransform(pose_of(owner.self(), built.offset));
    placed_box = to_volume(bounds_of(placed));
    btDbvtVolume box = placed_box;
    if (fixed_leaf) {
        btDbvtVolume same = box;  // an update widens the box it is given
        if (physics().fixed.update(fixed_leaf, same, slack)) physics().note_fixed_boxes_changed();
        ++physics_world::fixed_changes;
    }
    // Where it was and where it is, as trees hold them: its meetings may have changed in either. Within its slack it
    // is not refiled, and the box that the tree holds is the same.
    physics().note_changed(leaf->volume, body, trigger);
    if ((trigger ? physics().triggers : physics().tree).update(leaf, box, slack))
        physics().note_changed(leaf->volume, body, trigger);
    // One that met nothing round itself, and stays within the box searched round it, meets nothing still: the next
    // search looks at it only if something changes in that box, as at one that stands still. So a turning wheel's
    // cabins, with their many parts, are passed by in the sky.
    if (body && !query_only && !(met_in != 0 && nearby.empty() && searched.Contain(placed_box)))
        physics().note_mover_changed(*this);
    if (in_world) {
        physics().solids().updateSingleAabb(&placed);
        physics().wake_bodies_in(was, bounds_of(placed));  // what rested on it, and what it was put into
    }
    if (!body || !solid()) return;

    const btTransform in_body = pose_of(body->owner.self()).inverseTimes(placed.getWorldTransform());
    if (nearly_equal(in_body, in_body_)) return;
    in_body_ = in_body;
    body->note_outdated();
}

void collider_state::leave() {
    outdated = true;
    if (!leaf) return;
    physics().note_changed(leaf->volume, body, trigger);
    (trigger ? physics().triggers : physics().tree).remove(std::exchange(leaf, nullptr));
    if (fixed_leaf) {
        physics().fixed.remove(std::exchange(fixed_leaf, nullptr));
        ++physics_world::fixed_changes;
        physics().note_fixed_boxes_changed();
    }
    if (body) {
        if (!query_only) physics().forget_mover(*this);
        std::erase(body->colliders, this);
        std::exchange(body, nullptr)->note_outdated();
    }
    if (!placed.getBroadphaseHandle()) return;
    physics().solids().removeCollisionObject(&placed);
    physics().wake_bodies_in(bounds_of(placed));
    physics().static_changes.push_back(bounds_of(placed));
}

}  // namespace talvik
