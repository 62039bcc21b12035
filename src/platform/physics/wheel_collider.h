#pragma once

#include <memory>

#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"

namespace talvik {

// A sprung wheel of the rigid body above it, rolling along its object's forward axis. The object is the hub with the
// spring fully compressed. The wheel feels the ground with a ray, and has no shape of its own; what the ray found is
// kept while neither the wheel nor any solid where it looks has moved.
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

    void on_disable() override;

private:
    struct felt_ground;
    std::optional<cast_hit> feel_ground(const body_state& body, const ray& down, float reach);

    float rpm_ = 0;
    bool grounded_ = false;
    std::shared_ptr<felt_ground> felt_;
};

}  // namespace talvik
