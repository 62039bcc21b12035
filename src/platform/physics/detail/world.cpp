#include "platform/physics/detail/world.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "platform/core/frame_parts.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/loop.h"

namespace talvik {
namespace {

// Never destroyed at exit, when colliders may or may not still be in it.
physics_world* current_world = nullptr;
std::array<layer_mask, 32> ignored_layers;
uint64_t ignored_changes = 0;

struct pair_filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        // Two things static to Bullet never meet: static colliders, and kinematic and guided bodies, which join as
        // such. Told by the boxes' groups, which the broad phase has at hand, as it finds each walker that moves over
        // static boxes, where the objects' flags would be a cold line apiece. A body's group is given as it joins,
        // and it leaves before its mass, and so whether it is static, can change.
        if (first->m_collisionFilterGroup & second->m_collisionFilterGroup & btBroadphaseProxy::StaticFilter) {
            return false;
        }
        const auto* one = static_cast<btCollisionObject*>(first->m_clientObject);
        const auto* other = static_cast<btCollisionObject*>(second->m_clientObject);
        return collide(solid_owner::of(one), solid_owner::of(other));
    }
} filter;

// Rises whenever a collision object joins or leaves the world, which may move others in its array.
uint64_t arrangements = 0;

// The simulated bodies' collision objects, in the order of the world's array, kept until the array changes: three of
// a step's loops ask for them, and would otherwise read every body, each a cold line or two. Static colliders are
// never among them: they join asleep, and only a forced change wakes a static object or gives it a place in an island.
// Nor are kinematic and guided bodies, which are static objects to Bullet, never awake, and whose place in an island
// is none from when they join until they leave, as their part in one is written here once.
const std::vector<btCollisionObject*>& moving_in_world_order() {
    static std::vector<btCollisionObject*> cores;
    static uint64_t arranged_at = 0;
    if (std::exchange(arranged_at, arrangements + 1) == arrangements + 1) return cores;
    cores.clear();
    for (body_state* body : physics().bodies) {
        if (body->core.getWorldArrayIndex() >= 0) cores.push_back(&body->core);
    }
    std::ranges::sort(cores, {}, &btCollisionObject::getWorldArrayIndex);
    std::erase_if(cores, [](btCollisionObject* core) {
        if (!core->isStaticOrKinematicObject()) return false;
        core->setIslandTag(-1);
        core->setCompanionId(-2);
        core->setHitFraction(1);
        return true;
    });
    return cores;
}

// Bullet's own island manager, with the same numbering, walks every collision object twice in every step to write its
// place in an island: a cold line for each of hundreds of static colliders, whose place never changes from none.
struct body_islands : btSimulationIslandManager {
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
        int index = 0;
        for (btCollisionObject* core : moving_in_world_order()) {
            core->setIslandTag(index++);
            core->setCompanionId(-1);
            core->setHitFraction(1);
        }
        initUnionFind(index);
        findUnions(dispatcher, world);
    }

    void storeIslandActivationState(btCollisionWorld* /*world*/) override {
        int index = 0;
        for (btCollisionObject* core : moving_in_world_order()) {
            core->setIslandTag(getUnionFind().find(index));
            getUnionFind().getElement(index).m_sz = core->getWorldArrayIndex();
            core->setCompanionId(-1);
            ++index;
        }
    }
};

struct seamless_world : btDiscreteDynamicsWorld {
    seamless_world(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                   btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
        // Made and given back as the base class does, which owns it.
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
        m_islandManager = new (btAlignedAlloc(sizeof(body_islands), 16)) body_islands;
        ++arrangements;  // nothing is kept from another world
    }

    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        drop_seam_contacts(*getDispatcher());
    }
    // It would visit every static collider in every step, for a kind of body that we do not use.
    void saveKinematicState(btScalar) override {}

    // The world's own loops over every simulated body, sleeping or not, a cold line or two apiece, for what we do
    // not use. Its gravity is none, and no force or torque is ever given to Bullet (ours become speeds before the
    // step), so adding the one and clearing the others leaves every body as it was; no body has a motion state to
    // be told its pose; and none has a speed above which it would be swept, so no contact is foreseen.
    void applyGravity() override {}
    void clearForces() override {}
    void synchronizeMotionStates() override {}
    void createPredictiveContacts(btScalar) override {}

    // A sleeping body has no speed, as the world took it away as the body fell asleep, and damping is none: what the
    // base class would foresee for it is where it is, kept where only a box made in the step reads it, and only an
    // awake body's box is made in a step. Waking mid-step, in an island, it is moved from its own pose.
    void predictUnconstraintMotion(btScalar step) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody& body = *m_nonStaticRigidBodies[i];
            if (body.isActive()) body.predictIntegratedTransform(step, body.getInterpolationWorldTransform());
        }
    }

    void addRigidBody(btRigidBody* body) override {
        ++arrangements;
        btDiscreteDynamicsWorld::addRigidBody(body);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        ++arrangements;
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    }
    void addCollisionObject(btCollisionObject* thing, int group, int mask) override {
        ++arrangements;
        btDiscreteDynamicsWorld::addCollisionObject(thing, group, mask);
    }
    void removeCollisionObject(btCollisionObject* thing) override {
        ++arrangements;
        btDiscreteDynamicsWorld::removeCollisionObject(thing);
    }
    void removeRigidBody(btRigidBody* body) override {
        ++arrangements;
        btDiscreteDynamicsWorld::removeRigidBody(body);
    }

    // Bullet's own walk reads every collision object's activation in every step: a cold line for each of hundreds of
    // static colliders. Those are never awake, as they join asleep and only a forced change wakes a static object.
    // So only the simulated bodies are asked, in the order of the world's array: the same boxes, updated in the same
    // order.
    void updateAabbs() override {
        if (getForceUpdateAllAabbs()) return btDiscreteDynamicsWorld::updateAabbs();
        for (btCollisionObject* core : moving_in_world_order()) {
            if (core->isActive()) updateSingleAabb(core);
        }
    }
};

const loop_hook restoring{phase::before_steps, [] {
                              for (body_state* body : physics().simulated_bodies()) body->show_true_pose();
                          }};
const loop_hook stepping{phase::physics, [] { physics().step(); }};
const loop_hook smoothing{phase::after_steps, [] {
                              for (body_state* body : physics().simulated_bodies()) body->show_pose_between_steps();
                          }};
const loop_hook unloading{phase::level_unloaded, [] { physics().static_changes.clear(); }};
const loop_hook resetting{phase::reset, [] {
                              delete std::exchange(current_world, nullptr);
                              ignored_layers = {};
                          }};

}  // namespace

physics_world& physics() {
    if (!current_world) current_world = new physics_world;
    return *current_world;
}

physics_world::physics_world()
    : solids_(std::make_unique<seamless_world>(&dispatcher_, &broadphase_, &solver_, &configuration_)) {
    solids_->setGravity({0, 0, 0});  // it has to come before drag, so the bodies add it themselves
    solids_->setForceUpdateAllAabbs(false);
    solids_->getPairCache()->setOverlapFilterCallback(&filter);

    btContactSolverInfo& solving = solids_->getSolverInfo();
    solving.m_splitImpulsePenetrationThreshold = 0;  // pushing things apart never gives them speed
    solving.m_erp2 = 0.5f;                           // share of an overlap that is undone in one step
    solving.m_linearSlop = 0.0005f;  // m of overlap that stays, or a resting body would lose touch every few steps
    solving.m_restitutionVelocityThreshold = 1;  // m/s; anything slower comes to rest
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* first, const btCollisionObject* second) {
        return std::max(first->getRestitution(), second->getRestitution());
    };
}

void physics_world::take_in_changes(const collider_need& need) {
    if (need.layers == all_layers && need.triggers && need.bodies && need.query_only && need.solids) {
        for (collider_state* each : changed) each->refresh();
        changed.clear();
        return;
    }
    // Those left keep their order, and their place is read from their objects when they are taken in: as if they had
    // not moved until then, which nobody could have told.
    size_t left = 0;
    for (collider_state* each : changed) {
        if (each->wanted_by(need)) {
            each->refresh();
        } else {
            changed[left++] = each;
        }
    }
    changed.resize(left);
}

void physics_world::take_in_changes_near(const collider_need& need, const bounds& region) {
    const btDbvtVolume box = to_volume(region);
    size_t left = 0;
    for (collider_state* each : changed) {
        if (each->wanted_by(need) && each->may_meet(box)) {
            each->refresh();
        } else {
            changed[left++] = each;
        }
    }
    changed.resize(left);
}

void physics_world::step() {
    frame_part("physics", "refresh");
    take_in_changes(for_steps);
    if (!ending_passes_.empty()) end_passes();
    take_in_bodies();
    for_each_live<hinge_joint>([](hinge_joint& hinge) { hinge.prepare_step(); });
    for_each_live<wheel_collider>([](wheel_collider& wheel) { wheel.prepare_step(); });
    frame_part("physics", "forces");
    for (body_state* body : simulated_bodies()) body->apply_forces();
    for (body_state* body : forces_left_) {
        if (!body->simulated()) body->apply_forces();
    }
    forces_left_.clear();
    frame_part("physics", "walls");
    // Only a simulated body has a way to sweep: the rest have had no speed since their forces were cleared.
    for (body_state* body : simulated_bodies()) body->stop_at_walls();
    frame_part("physics", "simulation");
    solids_->stepSimulation(step_time, 0);
    frame_part("physics", "finish");
    for (body_state* body : simulated_bodies()) body->finish_step();
    frame_part("physics", "contacts");
    tell_contacts();
    frame_part("physics", "triggers");
    tell_triggers();
}

void physics_world::add_body(body_state& body) {
    bodies.push_back(&body);
    body.listed = true;
    body.joined_as = ++bodies_joined_;
    body.note_moved();
    note_forces_left(body);
}

void physics_world::remove_body(body_state& body) {
    std::erase(bodies, &body);
    body.listed = false;
    if (std::exchange(body.due, false)) std::erase(due_bodies_, &body);
    std::erase(forces_left_, &body);
}

// In the order of `bodies`, as each may wake others and file its box with Bullet, whose pairs keep that order.
void physics_world::take_in_bodies() {
    std::swap(taking_in_, due_bodies_);
    due_bodies_.clear();
    std::ranges::sort(taking_in_, {}, &body_state::joined_as);
    for (body_state* body : taking_in_) {
        body->due = false;
        body->refresh();
    }
}

const std::vector<body_state*>& physics_world::simulated_bodies() {
    if (std::exchange(simulated_outdated_, false)) {
        simulated_.clear();
        std::ranges::copy_if(bodies, std::back_inserter(simulated_), &body_state::simulated);
    }
    return simulated_;
}

void physics_world::wake_bodies_in(const bounds& region, const bounds& other) {
    const btVector3 low = to_bullet(region.low), high = to_bullet(region.high);
    const btVector3 other_low = to_bullet(other.low), other_high = to_bullet(other.high);
    for (body_state* body : simulated_bodies()) {
        const btBroadphaseProxy* box = body->core.getBroadphaseHandle();
        if (!box || body->core.isActive()) continue;
        if (TestAabbAgainstAabb2(box->m_aabbMin, box->m_aabbMax, low, high) ||
            TestAabbAgainstAabb2(box->m_aabbMin, box->m_aabbMax, other_low, other_high)) {
            body->core.activate();
        }
    }
}

namespace {

// The side of a contact between two moving bodies that stands firm against the other's layer, if either does.
btRigidBody* firm_side(const btPersistentManifold& contact) {
    // Most contacts are with what stands still, which Bullet's own flags tell without a look at either owner.
    if (contact.getBody0()->isStaticOrKinematicObject() || contact.getBody1()->isStaticOrKinematicObject())
        return nullptr;
    const solid_owner& first = solid_owner::of(contact.getBody0());
    const solid_owner& second = solid_owner::of(contact.getBody1());
    if (!first.body || !second.body || !first.body->simulated() || !second.body->simulated()) return nullptr;
    if (first.body->firm_against & only_layers(second.layer)) return &first.body->core;
    if (second.body->firm_against & only_layers(first.layer)) return &second.body->core;
    return nullptr;
}

}  // namespace

// A body of no mass, and with no solver body of its own yet, is met as the fixed one; a static one's flag, which the
// mass sets, says the same.
void firm_solver::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) {
    for (int i = 0; i < count; ++i) {
        btRigidBody* const firm = firm_side(*manifolds[i]);
        if (!firm) {
            convertContact(manifolds[i], info);
            continue;
        }
        const body_state& state = *solid_owner::of(firm).body;
        const int own = firm->getCompanionId();
        firm->setMassProps(0, {0, 0, 0});
        firm->setCompanionId(-1);
        convertContact(manifolds[i], info);
        firm->setMassProps(state.owner.mass(), state.inertia);
        firm->setCompanionId(own);
    }
}

namespace {

// As the base class keeps its stages: each a list, the newest first.
void unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0]) {
        proxy.links[0]->links[1] = proxy.links[1];
    } else {
        list = proxy.links[1];
    }
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

void link(btDbvtProxy& proxy, btDbvtProxy*& list) {
    proxy.links[0] = nullptr;
    proxy.links[1] = list;
    if (list) list->links[0] = &proxy;
    list = &proxy;
}

bool of_body(const btDbvtProxy& proxy) {
    return static_cast<const btCollisionObject*>(proxy.m_clientObject)->getInternalType() ==
           btCollisionObject::CO_RIGID_BODY;
}

// What the base class finds for a box that it has refiled: each other box that it meets, offered as a pair.
struct pair_finder : btDbvt::ICollide {
    explicit pair_finder(btDbvtBroadphase& broadphase, btDbvtProxy& proxy) : broadphase(broadphase), proxy(proxy) {}
    void Process(const btDbvtNode* first, const btDbvtNode* second) override {
        if (first == second) return;
        broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(first->data),
                                                   static_cast<btDbvtProxy*>(second->data));
        ++broadphase.m_newpairs;
    }
    void Process(const btDbvtNode* leaf) override { Process(leaf, proxy.leaf); }
    btDbvtBroadphase& broadphase;
    btDbvtProxy& proxy;
};

}  // namespace

// A resting box goes back among the moving ones of this stage, as if it had moved in it, before the base class reads
// or changes its stage.
void body_broadphase::stir(btDbvtProxy& proxy) {
    if (proxy.stage != resting) return;
    unlink(proxy, resting_);
    proxy.stage = m_stageCurrent;
    link(proxy, m_stageRoots[m_stageCurrent]);
}

void body_broadphase::setAabb(btBroadphaseProxy* box, const btVector3& low, const btVector3& high,
                              btDispatcher* dispatcher) {
    auto& proxy = *static_cast<btDbvtProxy*>(box);
    stir(proxy);
    // The static tree holds static colliders alone, once they have stood still for two steps, and the base class
    // would look in it first for what a refiled box meets: for a static box, nothing that it may meet is there.
    if (!(proxy.m_collisionFilterGroup & btBroadphaseProxy::StaticFilter)) {
        return btDbvtBroadphase::setAabb(box, low, high, dispatcher);
    }
    const bool cleanup = std::exchange(m_needcleanup, false);
    m_deferedcollide = true;
    btDbvtBroadphase::setAabb(box, low, high, dispatcher);
    m_deferedcollide = false;
    if (m_needcleanup) {  // refiled, not only moved within its box
        pair_finder finder{*this, proxy};
        m_sets[DYNAMIC_SET].collideTTpersistentStack(m_sets[DYNAMIC_SET].m_root, proxy.leaf, finder);
    }
    m_needcleanup |= cleanup;
}

void body_broadphase::destroyProxy(btBroadphaseProxy* box, btDispatcher* dispatcher) {
    stir(*static_cast<btDbvtProxy*>(box));
    btDbvtBroadphase::destroyProxy(box, dispatcher);
}

// The base class files the oldest stage among the static boxes: the bodies' boxes leave it first, to rest.
void body_broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    btDbvtProxy*& oldest = m_stageRoots[(m_stageCurrent + 1) % STAGECOUNT];
    for (btDbvtProxy* proxy = oldest; proxy;) {
        btDbvtProxy* const next = proxy->links[1];
        if (of_body(*proxy)) {
            unlink(*proxy, oldest);
            proxy->stage = resting;
            link(*proxy, resting_);
        }
        proxy = next;
    }
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    // Nor is the static tree rebalanced after colliders have joined it, leaf by leaf in each of a hundred steps: as
    // they join, a level's colliders are filed near one another, and what looks in that tree is seldom more than the
    // few awake bodies that leave their boxes.
    m_fixedleft = 0;
}

bool collide(const solid_owner& first, const solid_owner& second, bool even_passing) {
    if (layer_pair_ignored(first.layer, second.layer)) return false;
    if (!first.body || !second.body) return true;
    if (!even_passing && (first.body->passing || second.body->passing)) return false;
    return !first.holder.is_within(second.holder) && !second.holder.is_within(first.holder);
}

void ignore_layer_pair(int first, int second, bool ignored) {
    if (layer_pair_ignored(first, second) == ignored) return;
    ++ignored_changes;
    ignored_layers.at(first) ^= only_layers(second);
    if (first != second) ignored_layers.at(second) ^= only_layers(first);
    for (body_state* body : physics().bodies) {
        if (body->identity.layer == first || body->identity.layer == second) body->note_outdated();
    }
}

void set_passing(body_state& body, bool passing) {
    body.keeps_passing = passing;
    if (body.passing == passing) return;
    if (!passing) return physics().end_passing_when_clear(body);
    body.passing = true;
    ++ignored_changes;
    body.note_outdated();
}

void physics_world::end_passing_when_clear(body_state& body) {
    if (!contains(ending_passes_, &body)) ending_passes_.push_back(&body);
}

// By their boxes, which meet a little before their shapes do: it passes a moment longer than it must.
void physics_world::end_passes() {
    std::erase_if(ending_passes_, [&](body_state* body) {
        if (body->keeps_passing || !body->passing) return true;
        const btBroadphaseProxy* own = body->core.getBroadphaseHandle();
        const bool met =
            own && std::ranges::any_of(bodies, [&](const body_state* other) {
                const btBroadphaseProxy* box = other->core.getBroadphaseHandle();
                return other != body && box && !other->passing && other->core.isInWorld() &&
                       collide(body->identity, other->identity, true) &&
                       TestAabbAgainstAabb2(own->m_aabbMin, own->m_aabbMax, box->m_aabbMin, box->m_aabbMax);
            });
        if (met) return false;
        body->passing = false;
        ++ignored_changes;
        body->note_outdated();
        return true;
    });
}

uint64_t ignored_pair_changes() {
    return ignored_changes;
}

bool layer_pair_ignored(int first, int second) {
    return ignored_layers.at(first) & only_layers(second);
}

}  // namespace talvik
