// A walk over the walkable mesh, as legs that a body goes through in order. Each kind of walker fills the plan in its
// own way: a townsperson with the way to her next waypoint and the facing she takes there.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace talvik {

struct walk_step {
    enum class kind { go, face };

    static walk_step go(vec3 point, float speed, float stopping) { return {kind::go, point, {}, speed, stopping}; }
    // A go that ends only `within` of its point, however long it takes: for one who must put a thing down there. The
    // agent brakes to stop on the point itself: braking from `within` on, it came to rest a hair outside that, and
    // she waited there for ever.
    static walk_step go_exactly(vec3 point, float speed, float within) {
        return {kind::go, point, {}, speed, 0, within, false};
    }
    static walk_step face(quat heading) { return {kind::face, {}, heading}; }

    kind what = kind::go;
    vec3 point;               // of a go: where to, on the mesh
    quat heading;             // of a face: only its turn about the vertical counts
    float speed = 1.5f;       // m/s of a go
    float stopping = 0.3f;    // m from the end of a go, where the agent starts to brake
    float arrival = 0.2f;     // m from the end of a go, to the hundredth, within which it is over
    bool may_give_up = true;  // stuck near its end, or lost, the go is over or begun again
};

// What a frame of the plan brought.
enum class walk_news {
    none,
    turning,  // the go is over, and the body turns to the next heading
    done,     // the last step is over
    lost,     // stuck far from the end of a go: whoever made the plan makes it again
};

struct walk_plan {
    static constexpr int check_every = 31;  // frames between two looks at whether the body is stuck

    std::vector<walk_step> steps;
    std::size_t at = 0;
    int nav_counter = 0;     // frames, 0 to `check_every` - 1
    float nav_remember = 0;  // m still to go at the last look, to the hundredth
    // Its last go was given up short of its point, held up on the way: whoever made the plan goes on to the next.
    bool gave_up = false;
    // Where a firm body first held it up on this go, and for how many frames since it has stayed near there, or near
    // that body while it stays put: one that steps a little way round her and back is held all the same.
    std::optional<vec3> held_at;
    int held_frames = 0;
    object holder;           // the firm body, if it is known
    vec3 holder_at;          // where that stood then
    float holder_reach = 0;  // m out from its axis
    // Where a go was last given up, held up there by `gave_up_to`, which then stood at `gave_up_holder_at`. While she
    // still stands there and that body has not moved, the next go that it holds up with no room round it is given up
    // at once: her way on from there, as often as not, runs past the same body, and another 8 s would gain nothing.
    std::optional<vec3> gave_up_at;
    object gave_up_to;
    vec3 gave_up_holder_at;

    const walk_step* current() const { return at < steps.size() ? &steps[at] : nullptr; }
};

}  // namespace talvik
