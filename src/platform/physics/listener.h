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
    // In every later step of the overlap. While no component joins or leaves an object, a meeting whose stay came to
    // no listener's own on either side is told no more stays: most listeners hear only of comings and goings.
    virtual void on_trigger_stay(object /*other*/) { stay_unheard = true; }
    virtual void on_trigger_exit(object /*other*/) {}
    // When two solid things begin to touch.
    virtual void on_contact(const contact& /*touch*/) {}

    // Set by the stay above, which only a listener without one of its own reaches; for the physics' own code.
    static inline bool stay_unheard = false;

protected:
    ~physics_listener() = default;
};

}  // namespace talvik
