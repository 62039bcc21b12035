// The physics keeps two views of the scene. Bullet's world holds what is solid: each static collider, and each rigid
// body with its colliders as one shape. Trees of every single collider, one of the triggers and one of the rest, serve
// queries and triggers. Changes in the scene are only noted when they happen, and taken in just before a query or a
// step, as far as that needs them.
#pragma once

#include <array>
#include <map>

#include "platform/physics/collider.h"
#include "platform/physics/detail/packed_tree.h"
#include "platform/physics/detail/shapes.h"
#include "platform/physics/listener.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/loop.h"

namespace talvik {

// What Bullet's objects point back to.
struct solid_owner {
    object holder;
    int layer = 0;
    body_state* body = nullptr;  // none for a static collider

    static const solid_owner& of(const btCollisionObject* thing) {
        return *static_cast<const solid_owner*>(thing->getUserPointer());
    }
};

// A pair that meets as a trigger: the two serials, lower first, the sides, the one whose search found it first, and
// that one's state. Only one side's search can find a pair, so no two meetings of a search share their serials.
struct trigger_meeting {
    std::pair<uint64_t, uint64_t> serials;
    std::pair<ref<collider>, ref<collider>> sides;
    const collider_state* finder = nullptr;
    // `component_changes` and one, when a notice of it found nobody to tell on either side: while no component joins
    // or leaves an object, nobody is there to hear that it stays, as a squirrel's trigger rests on the ground.
    uint64_t unheard_at = 0;
};

// A ray within `reach` as `btRayAabb2` takes it, from one end to the other as Bullet reads them.
struct slab_ray {
    slab_ray(const ray& path, float reach) : from(to_bullet(path.origin)) {
        const btVector3 to = to_bullet(path.at(reach));
        btVector3 way = to - from;
        way.normalize();
        for (int axis = 0; axis < 3; ++axis) inverse[axis] = way[axis] == 0 ? BT_LARGE_FLOAT : 1 / way[axis];
        for (int axis = 0; axis < 3; ++axis) signs[axis] = inverse[axis] < 0;
        length = way.dot(to - from);
    }

    btVector3 from, inverse;
    unsigned signs[3];
    btScalar length;
};

// Which colliders a search is for: all, those that are no triggers, those that are neither triggers nor a body's, or
// the triggers alone.
enum class collider_kinds : uint8_t { all, untriggered, fixed, triggers };

// What a search or a step must have taken in before it begins: a collider that is no part of it may wait.
struct collider_need {
    layer_mask layers = all_layers;
    bool triggers = true;
    bool bodies = true;      // the colliders of bodies that only queries meet; those that are solid are always wanted
    bool query_only = true;  // the step, whose searches for trigger meetings and contacts pass these over, needs none
};

// Its own lines first: a step's search for trigger meetings reads the first two of each mover that it looks at, and
// the first of each collider that a mover finds round it, which a picture has pushed out of the caches since the last
// step.
struct alignas(64) collider_state {
    explicit collider_state(collider& owner) : owner(owner) {}

    void note_change();
    void refresh();
    // Whether it must be taken in for `need`, by what it was as it joined: one that is to join again may become
    // anything. A solid one is always taken in, as it wakes what rests on it, and its place within a body tells the
    // body whether to build its shape again, which the step would judge by another place.
    bool wanted_by(const collider_need& need) const {
        if (outdated || (!trigger && !query_only)) return true;
        return (need.layers & only_layers(layer)) && (need.triggers || !trigger) && (need.bodies || !body) &&
               (need.query_only || !query_only);
    }
    void leave();
    bool solid() const { return leaf && !owner.is_trigger() && !owner.query_only; }
    // Whether a search of `region` must take it in first. A search meets a trigger, or one that only queries meet,
    // that has only moved, by the box that the tree holds for where it was taken in last, and by its shape there; taken
    // in, by its shape where it is now, which lies in a ball that the local poses bound round the nearest known world
    // pose above it: a walker's, or her creator's. While neither that box nor that ball meets the region, it is met
    // neither way, and it may wait.
    bool may_meet(const btDbvtVolume& region);

    // The last search for trigger overlaps that looked at it as a body's collider. The tree was searched round a box
    // wider than its own, `searched`, and what lay in it that another body or none holds is kept in `nearby`: while
    // it stays within that box and nothing of another body changes there, those are all that it can meet, and the
    // tree need not be walked again; while it also stands still, or found nothing there, it meets the same again, and
    // no search looks at it.
    btDbvtVolume searched;
    body_state* body = nullptr;
    uint64_t met_in = 0;
    // The collider's own, as it joined, kept here beside the rest that a search for triggers or a cast reads of every
    // collider that it meets: its layer is also `identity`'s, which lies lines away.
    bool trigger = false, query_only = false;
    uint8_t layer = 0;
    bool noted = false;
    bool outdated = true;  // in more than its pose
    bool due = false;      // among the movers that the next search for trigger overlaps must look at
    // Its shape's box where it was last placed or joined, as the search for triggers asks of each mover that it looks
    // at: worked out again, it would read the pose and the shape, lines away.
    alignas(64) btDbvtVolume placed_box;
    std::vector<collider_state*> nearby;
    btDbvtNode* searched_leaf = nullptr;  // its `searched` box, in the world's trees of them
    uint64_t serial = 0;                  // rises with each collider that is enabled
    btDbvtNode* leaf = nullptr;           // while queries can meet it: in `triggers` or in `tree`, by what it is
    btDbvtNode* fixed_leaf = nullptr;     // the second leaf of one that is neither a trigger nor a body's

    collider& owner;
    solid_shape built;
    btCollisionObject placed;
    solid_owner identity;
    // Who hears of its trigger meetings: on its own object, and on its body's where that hears for it.
    kept_listeners<physics_listener> own_hearers, carrier_hearers;

private:
    void join();
    void place();

    vec3 scale_;
    btTransform in_body_;
    // From the object's origin to the farthest corner of its box, and the least part of the scale, as it joined.
    float reach_ = 0;
    float least_scale_ = 0;
    // Where its box can be while no pose changes, as `object::pose_changes` stood when it was bounded: a step's
    // searches ask of it again and again while it waits.
    btDbvtVolume bound_;
    uint64_t bounded_at_ = 0;
};

// What every one of a step's loops over the bodies reads of each is in its first line, which the picture has pushed out
// of the caches since the last step: a still, kinematic or guided body costs that line alone.
struct alignas(64) body_state {
    explicit body_state(rigid_body& owner);

    // Kept here rather than read from the component, which lies elsewhere in memory, in each of a step's loops.
    bool simulated() const { return simulated_; }
    // What the next step must take in: it looks at no body that neither moved nor changed since the last.
    void note_moved() {
        moved = true;
        note_due();
    }
    void note_outdated() {
        outdated = true;
        note_due();
    }
    void note_due();
    // Takes in what has changed in the scene: the colliders, the settings, a pose written by game code.
    void refresh();
    void leave();
    void apply_forces();
    void stop_at_walls();
    void finish_step();
    void show_true_pose();
    void show_pose_between_steps();

    bool outdated = true;
    bool moved = true;
    bool listed = false;         // in the world's bodies
    bool due = false;            // among the world's bodies that the next step must take in
    bool simulated_ = true;      // neither kinematic nor guided
    bool round = false;          // its shape is one ball, capsule or hull
    bool passing = false;        // it meets no other body, only what stands still
    bool keeps_passing = false;  // as asked: else it passes only until nothing stands in it
    // It shows its true pose, as the pose that it last gave its object: a resting body is then passed by before the
    // steps on this line alone, where the poses lie lines further.
    bool showing_true = false;
    vec3 force, torque;
    vec3 velocity_before_contacts;
    rigid_body& owner;
    solid_owner identity;
    std::vector<collider_state*> colliders;
    std::optional<vec3> chosen_center, chosen_inertia;
    btVector3 inertia;            // as its mass was last set with it
    layer_mask firm_against = 0;  // the layers of the moving bodies that cannot push it: read only where two meet
    vec3 center;                  // of mass, from the object along its axes
    uint64_t joined_as = 0;       // its place in the world's bodies, which keep the order in which they joined

private:
    struct pose {
        vec3 position;
        quat rotation;

        bool operator==(const pose&) const = default;
    };

    void rebuild();
    void assemble_shape();
    void adopt_pose();
    void place_core();
    void show(const pose& wanted);

    std::unique_ptr<btCompoundShape> shape_;
    std::vector<std::shared_ptr<btCollisionShape>> parts_;
    float inner_radius_ = 0;
    pose true_, last_step_, step_before_;
    pose asked_, shown_;  // what it last gave the object, and how that read back

public:
    // Last, as it is most of the size: what each of a step's loops asks of every body lies together in front of it.
    btRigidBody core{0, nullptr, nullptr};
};

// Bullet's solver, but for a body firm against the other's layer: in their contact it is converted as the fixed body,
// and given back its own mass at once, exactly as it was set.
class firm_solver : public btSequentialImpulseConstraintSolver {
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;
};

class physics_world {
public:
    physics_world();

    // Brings the trees of colliders up to date, as far as `need` asks. A trigger or a collider that only queries meet,
    // which has only moved, is left for a search that can meet it: such as the marker on each body's head, which the
    // frame's posing carries along, and which every cast of the camera's, and every step, would otherwise refile.
    void take_in_changes(const collider_need& need = {});
    // The same for a search of `region` alone: a trigger, or one that only queries meet, that has only moved, waits
    // while it could not meet the region, taken in or not, as a turning wheel's cabins do for the scan round the
    // player's knees; the step takes the triggers in for its own search.
    void take_in_changes_near(const collider_need& need, const bounds& region);
    void step();
    void wake_bodies_in(const bounds& region) { wake_bodies_in(region, region); }
    // Wakes what meets either box: where something was and where it now is. Not their union, which after a long jump
    // would also wake all that lay between.
    void wake_bodies_in(const bounds& region, const bounds& other);

    // Calls `visit(collider_state&)` for the colliders of these kinds whose boxes meet `region`.
    template <class Visit>
    void for_each_near(const bounds& region, Visit visit, collider_kinds kinds = collider_kinds::all) {
        const btDbvtVolume box = to_volume(region);
        if (kinds == collider_kinds::fixed) return packed_fixed().for_each_near(box, visit);
        collide_callback<Visit> each{visit};
        for (btDbvt* searched : trees_for(kinds)) {
            if (searched) searched->collideTVNoStackAlloc(searched->m_root, box, stack_, each);
        }
    }

    // The same among the triggers alone: all that a collider which is no trigger can meet as one, from a tree a
    // fraction of the size of the whole, so that a frame's trigger checks touch little memory.
    template <class Visit>
    void for_each_trigger_near(const bounds& region, Visit visit) {
        collide_callback<Visit> each{visit};
        triggers.collideTVNoStackAlloc(triggers.m_root, to_volume(region), stack_, each);
    }

    // In the order of Bullet's own walk along a ray, which would allocate its stack anew for every ray.
    template <class Visit>
    void for_each_along(const ray& path, float reach, Visit visit, collider_kinds kinds = collider_kinds::all) {
        const auto every = [&](collider_state& met) {
            visit(met);
            return false;
        };
        any_along(path, reach, every, kinds);
    }

    // Whether `hit(collider_state&)` holds for one of the colliders whose boxes the ray meets within `reach`. It stops
    // at the first, where a search along the whole ray would read the rest of the tree that the ray crosses: a wall
    // check that is answered by the first wall then costs a fraction of one that finds none.
    template <class Hit>
    bool any_along(const ray& path, float reach, Hit hit, collider_kinds kinds = collider_kinds::all) {
        const slab_ray slabs{path, reach};
        const btVector3& from = slabs.from;
        const btVector3& inverse = slabs.inverse;
        const unsigned* signs = slabs.signs;
        const btScalar length = slabs.length;
        if (kinds == collider_kinds::fixed) return packed_fixed().any_along(from, inverse, signs, length, hit);
        for (btDbvt* searched : trees_for(kinds)) {
            if (!searched || !searched->m_root) continue;
            ray_stack_.assign(1, searched->m_root);
            while (!ray_stack_.empty()) {
                const btDbvtNode* node = ray_stack_.back();
                ray_stack_.pop_back();
                const btVector3 box[2] = {node->volume.Mins(), node->volume.Maxs()};
                btScalar enter = 1;
                if (!btRayAabb2(from, inverse, signs, box, enter, 0, length)) continue;
                if (!node->isinternal()) {
                    if (hit(*static_cast<collider_state*>(node->data))) return true;
                    continue;
                }
                ray_stack_.push_back(node->childs[0]);
                ray_stack_.push_back(node->childs[1]);
            }
        }
        return false;
    }

    // As `any_along` among the colliders that are neither triggers nor a body's, through boxes grown by `room`, as
    // `packed_tree::any_along_with_room` calls `near`.
    template <class Near>
    bool any_fixed_along_with_room(const ray& path, float reach, float room, Near near) {
        const slab_ray slabs{path, reach};
        return packed_fixed().any_along_with_room(slabs.from, slabs.inverse, slabs.signs, slabs.length, room, near);
    }
    // Whether a ray meets a leaf's box in `fixed`, as `any_along` judges for `collider_kinds::fixed`.
    static bool meets_fixed_box(const ray& path, float reach, const collider_state& leaf) {
        const slab_ray slabs{path, reach};
        const btVector3 box[2] = {leaf.fixed_leaf->volume.Mins(), leaf.fixed_leaf->volume.Maxs()};
        btScalar enter = 1;
        return btRayAabb2(slabs.from, slabs.inverse, slabs.signs, box, enter, 0, slabs.length);
    }

    // Colliders that only queries meet are neither movers nor met in the searches for trigger meetings, and Bullet
    // has none of them.
    static constexpr collider_need for_steps{.query_only = false};

    btDiscreteDynamicsWorld& solids() { return *solids_; }

    // Notes a box of the tree where something of `holder` (none for a static collider), a trigger or not, was placed,
    // joined or taken out since the last search for triggers.
    void note_changed(const btDbvtVolume& box, const body_state* holder, bool trigger);

    // The bodies that the physics moves, in the order of `bodies`. Most of a level's are kinematic or guided, and
    // the loops that need only these would read every body otherwise, each far from the last in memory.
    const std::vector<body_state*>& simulated_bodies();
    // A body joins or leaves `bodies` through these, which keep the bodies that a step must take in.
    void add_body(body_state& body);
    void remove_body(body_state& body);
    void note_due(body_state& body) { due_bodies_.push_back(&body); }
    // A body that is simulated no longer, or joins so: one more step clears what forces it may still hold. After that
    // none can reach it, and the steps pass it by.
    void note_forces_left(body_state& body) {
        if (body.listed && !body.simulated() && !contains(forces_left_, &body)) forces_left_.push_back(&body);
    }
    // A collider of a body that has been placed, joined or taken out since the last search for trigger overlaps.
    void note_mover_changed(collider_state& mover);
    void forget_mover(collider_state& mover);
    void end_passing_when_clear(body_state& body);
    void forget_passing(body_state& body) {
        std::erase(ending_passes_, &body);
        body.passing = body.keeps_passing = false;
    }
    // After a body joined or left `bodies`, or became kinematic or guided or ceased to be.
    void note_bodies_changed() { simulated_outdated_ = true; }

    // Every collider that is no trigger: all that a cast for solids can meet, which the camera asks of its every ray.
    btDbvt tree;
    btDbvt triggers;
    // The same of the colliders that are neither triggers nor a body's: all that a cast for walls can meet. Markers
    // ask it of every bubble in every frame, and in the whole tree each would read the triggers and bodies on its way,
    // a cold line apiece once a picture has swept the caches.
    btDbvt fixed;
    // Changes to `fixed` since the program began: never reset with the world, so that no answer kept from an earlier
    // world is taken for one of this.
    static inline uint64_t fixed_changes = 0;
    // After `fixed` gained, lost or refiled a leaf: its boxes are packed again before the next cast for walls.
    void note_fixed_boxes_changed() { ++fixed_boxes_changes_; }
    std::vector<collider_state*> changed;
    std::vector<body_state*> bodies;
    std::vector<bounds> static_changes;
    uint64_t next_serial = 0;

private:
    template <class Visit>
    struct collide_callback : btDbvt::ICollide {
        explicit collide_callback(Visit& visit) : visit(visit) {}
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<collider_state*>(leaf->data)); }
        Visit& visit;
    };

    std::array<btDbvt*, 2> trees_for(collider_kinds kinds) {
        switch (kinds) {
            case collider_kinds::fixed: return {&fixed, nullptr};
            case collider_kinds::untriggered: return {&tree, nullptr};
            case collider_kinds::triggers: return {&triggers, nullptr};
            case collider_kinds::all: break;
        }
        return {&tree, &triggers};
    }

    using serial_pair = std::pair<uint64_t, uint64_t>;
    // In the order of their keys, as a map would hold them, but kept from step to step without allocating.
    using overlap_list = std::vector<trigger_meeting>;

    const packed_tree& packed_fixed() {
        if (std::exchange(fixed_packed_at_, fixed_boxes_changes_) != fixed_boxes_changes_) fixed_packed_.pack(fixed);
        return fixed_packed_;
    }

    void find_trigger_overlaps(const overlap_list& before, overlap_list& found);
    void take_in_bodies();
    void tell_triggers();
    void tell_contacts();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    firm_solver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> solids_;
    btNodeStack stack_;
    std::vector<const btDbvtNode*> ray_stack_;
    // `fixed` as the casts and searches for walls read it: the markers', the shadows', the particles' and the camera's,
    // many in every frame.
    packed_tree fixed_packed_;
    uint64_t fixed_boxes_changes_ = 0, fixed_packed_at_ = 0;
    overlap_list overlaps_, overlaps_before_;
    uint64_t trigger_searches_ = 0;
    uint64_t ignored_pairs_seen_ = 0;  // `ignored_pair_changes` at the last search
    // A change of what is no trigger matters only to the triggers round it, which alone can meet it as one.
    struct change {
        btDbvtVolume box;
        const body_state* holder;
        bool trigger;
    };
    std::vector<change> changed_;
    std::vector<body_state*> simulated_;
    // The bodies moved or changed since the last step, and the place in `bodies` that each was given as it joined:
    // `bodies` keeps that order.
    std::vector<body_state*> due_bodies_, taking_in_, forces_left_;
    uint64_t bodies_joined_ = 0;
    // The movers that the next search for trigger overlaps looks at: those placed, joined or taken out since the
    // last, and those whose `searched` boxes meet a change; the movers taken out since, which it only forgets; and
    // trees of the `searched` boxes, which find the second kind: of the solid movers, and of the triggers, by
    // `collider_state::trigger`. Most changes are of solids, which only the second tree need be asked of.
    std::vector<collider_state*> due_movers_, looked_at_;
    std::vector<const collider_state*> gone_movers_;
    std::array<btDbvt, 2> searched_;
    std::vector<body_state*> ending_passes_;  // that pass until no other body stands in them
    void end_passes();
    bool simulated_outdated_ = true;
    bool changed_everywhere_ = true;  // too many changes to list, or none of the searches yet
    // The pairs that touched at the end of the last step, in order, and what each manifold was then.
    struct manifold_seen {
        const btPersistentManifold* manifold;
        const btCollisionObject *first, *second;
        bool asleep;  // both sides
        bool touching = false;
        serial_pair key;  // while touching
    };
    std::vector<serial_pair> touching_, touching_before_;
    std::vector<manifold_seen> manifolds_, manifolds_before_;
};

physics_world& physics();

// How often a pair of layers has been ignored or heeded again, or a body has begun or ended passing others.
uint64_t ignored_pair_changes();
void set_passing(body_state& body, bool passing);

// Whether two solid things stop each other.
// `even_passing` asks whether the two would meet if neither were passing.
bool collide(const solid_owner& first, const solid_owner& second, bool even_passing = false);
void drop_seam_contacts(btDispatcher& dispatcher);

}  // namespace talvik
