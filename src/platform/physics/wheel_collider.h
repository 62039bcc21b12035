#pragma once

#include "platform/physics/rigid_body.h"

namespace talvik {

// A sprung wheel of the rigid body above it, rolling along its object's forward axis. The object is the hub with the
// spring fully compressed. The wheel feels the ground with a ray, and has no shape of its own.
class wheel_collider : public component {
public:
    float rpm() const { return rpm_; }
    bool grounded() const { return grounded_; }

    float radius = 0.33f;              // m
    float travel = 0.1f;               // m that the hub can drop
    float spring = 4000;               // N/m
    float damper = 300;                // N s/m
    float grip = 1.2f;                 // the most force along the ground, as a share of the load
    float rolling_resistance = 0.02f;  // as a share of the load

    float motor_torque = 0;  // N m
    float steer_angle = 0;   // degrees to the right

    // For the physics' own code.
    void prepare_step();

private:
    float rpm_ = 0;
    bool grounded_ = false;
};

}  // namespace talvik
