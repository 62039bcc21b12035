#pragma once

#include "platform/scene/object.h"

namespace talvik {

struct contact {
    object other;  // the other body's object, or a static collider's
    vec3 point;
    vec3 normal;             // away from the other
    vec3 relative_velocity;  // the other's less ours, before they met
};

// A component that also derives from this hears of its object's meetings, at the end of each step. Both sides are
// told, and at least one of them must have a rigid body. A body's object also hears for the solid colliders below it.
// No exit is told for something that was destroyed or switched off.
class physics_listener {
public:
    virtual void on_trigger_enter(object /*other*/) {}
    // In every later step of the overlap.
    virtual void on_trigger_stay(object /*other*/) {}
    virtual void on_trigger_exit(object /*other*/) {}
    // When two solid things begin to touch.
    virtual void on_contact(const contact& /*touch*/) {}

protected:
    ~physics_listener() = default;
};

}  // namespace talvik
