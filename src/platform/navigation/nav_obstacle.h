#pragma once

#include "platform/scene/component.h"

namespace talvik {

// An upright cylinder, standing on its object's origin, that agents steer round. One that carves also cuts a hole in
// the walkable mesh while it stands still, so that paths are planned round it. One that is firm stands for a body that
// agents must never push: an agent whose own body comes up against its object's body goes no nearer, but slides along
// it or waits, as its guided body would otherwise shove a free one out of the way.
class nav_obstacle : public component {
public:
    float radius = 0.4f;  // m
    float height = 1.6f;  // m
    bool carve = false;
    bool firm = false;

    // For the navigation's own code: once a frame. Gives where the hole should be, if anywhere.
    std::optional<vec3> track();
    // Asked by an agent that it holds up with no room to step round it: it carves as one that carves does, for as
    // long as it stays put, so that the way is planned round where it stands.
    void keep_clear() { asked_ = true; }
    // Where it carves if it stands where the level put it: from the mesh's first bake, as a wall would, rather than a
    // moment later, which would bake its tiles a second time.
    vec3 settle_where_placed();

private:
    vec3 resting_at_;
    float rested_ = 0;    // s
    bool asked_ = false;  // to carve until it moves
};

}  // namespace talvik
