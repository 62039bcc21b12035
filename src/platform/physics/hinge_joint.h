#pragma once

#include <memory>
#include <optional>

#include "platform/physics/rigid_body.h"

namespace talvik {

struct hinge_constraint;

// Lets the rigid body of its object only turn about one axis: a swing, a rocking horse. The axis stays where it is, in
// the parent's space, when the joint is first simulated, and the pose at that time is angle 0.
class hinge_joint : public component {
public:
    hinge_joint();
    ~hinge_joint() override;

    float angle() const;  // degrees

    vec3 anchor;              // in the object's space
    vec3 axis = world_right;  // in the object's space
    float spring = 0;         // N m/rad, toward angle 0
    float damper = 0;         // N m s/rad
    float limit = 180;        // degrees to either side; 180 is free

    // For the physics' own code.
    void prepare_step();
    void release();

private:
    // In the parent's space.
    struct rest_pose {
        vec3 anchor;
        quat rotation;
    };

    void on_disable() override { release(); }
    void attach(rigid_body& body);

    std::optional<rest_pose> rest_;
    std::unique_ptr<hinge_constraint> constraint_;
};

}  // namespace talvik
