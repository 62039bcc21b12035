#pragma once

#include <memory>

#include "platform/physics/layers.h"
#include "platform/scene/component.h"

namespace talvik {

struct body_state;

inline constexpr vec3 gravity{0, -9.81f, 0};  // m/s²

// Makes its object move under forces, with the colliders on and below it as its shape and its object's layer as
// theirs. To teleport it, write the object's pose. Collision is always continuous, so there is no mode to choose, and
// a body never collides with one that carries it as a child. Vectors are in world space, and spin is in rad/s. A value
// that is not finite is refused with a warning.
class rigid_body : public component {
public:
    rigid_body();
    ~rigid_body() override;

    // A kinematic body goes where its object goes, ignores forces and reports no velocity.
    bool kinematic() const { return kinematic_; }
    void set_kinematic(bool kinematic);

    vec3 velocity() const;
    void set_velocity(vec3 velocity);
    vec3 angular_velocity() const;
    void set_angular_velocity(vec3 spin);
    vec3 velocity_at(vec3 point) const;

    // Forces and torques act during the next step only; impulses at once.
    void add_force(vec3 force);
    void add_force_at(vec3 force, vec3 point);
    void add_torque(vec3 torque);
    void add_impulse(vec3 impulse);
    void add_angular_impulse(vec3 impulse);

    float mass() const { return mass_; }  // kg
    void set_mass(float mass);
    // Both are in the object's space, and come from the colliders unless set.
    void set_center_of_mass(vec3 center);
    void set_inertia(vec3 inertia);
    void reset_inertia();
    vec3 world_center_of_mass() const;

    float drag = 0;  // 1/s; 50 stops it in one step
    float angular_drag = 0.05f;
    bool use_gravity = true;
    bool upright = false;     // it turns about the vertical only
    bool interpolate = true;  // between steps, the object shows a pose between the last two
    // It is placed at rest, as a toy on the floor of a case: joining without speed, it sleeps once its first steps
    // show that it stays so, not after the two seconds at rest that a body needs once it has moved.
    bool placed_at_rest = false;

    // For a path agent, which places the body itself: meanwhile it acts as a kinematic one.
    void set_guided(bool guided);
    // A passing body meets no other body, so that it may walk through one without shoving it; walls and floors it
    // still meets.
    void set_passing(bool passing);
    bool passing() const;
    // In its contacts with the moving bodies on these layers it stands as a fixed one: they stop against it, and it is
    // not pushed. Its contacts with the rest are as ever. Cheap enough for every step.
    void set_firm_against(layer_mask layers);

    // Left alone by the steps until something wakes it: a push, a move, or a change round it.
    bool sleeping() const;

    // For the physics' own code.
    body_state& state() const { return *state_; }

private:
    friend body_state;

    bool accepts(vec3 value) const;
    void restart();
    void catch_up() const;
    void on_enable() override;
    void on_disable() override;
    void on_moved() override;
    void on_rearranged() override;

    float mass_ = 1;
    bool kinematic_ = false;
    bool guided_ = false;
    std::unique_ptr<body_state> state_;
};

}  // namespace talvik
