/*
 * Moves a koi about its pond by way of one shared value, swim_target, where zero means that it
 * rests. A timed loop picks or clears the target, the physics step pushes the body towards it, and
 * the frame turns the fish. Arriving clears it as well.
 */
#include "world/animals/cs_koi.h"

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"

namespace talvik {

TALVIK_COMPONENT(cs_koi) {
    FIELDS(swim_target, swim_bounds);
}

void cs_koi::on_create() {
    motion = self().get_in_children<animator>();
    body = sibling<rigid_body>();
    start(f_swim_rand());
}

routine cs_koi::f_swim_rand() {
    for (;;) {
        // The upper bound is left out of the draw, so the wait is 5 or 6 seconds.
        co_await seconds(static_cast<float>(random_int(shortest_rest, longest_rest + 1)));
        decide();
    }
}

void cs_koi::decide() {
    // This may also end a swim that is still under way.
    if (random_int(0, 2) == 1) return stop();
    const auto pond = swim_bounds ? swim_bounds.get<collider>() : ref<collider>{};
    if (!pond) return;
    const bounds water = pond->world_bounds();
    const auto inside = [](float low, float high) {
        // Sides from 0 to 10 give 1 to 9; a pond too narrow for both margins, such as 0 to 1.5,
        // gives its middle, 0.75.
        return low + margin < high - margin ? random_float(low + margin, high - margin) : (low + high) / 2;
    };
    swim_target = {inside(water.low.x, water.high.x), self().position().y, inside(water.low.z, water.high.z)};
    // Undoes the rest that on_step and on_frame ask for while there is no target.
    rest_in_frames(false);
    // Triggered only out of idle, so a koi that gets a new point in mid-swim keeps its motion.
    if (motion && motion->has_tag("tag_idle")) motion->set_trigger("idle_swim");
}

void cs_koi::stop() {
    swim_target = {};
    if (motion && motion->has_tag("tag_move")) motion->set_trigger("swim_idle");
}

// A fish that has stopped does nothing until it picks a place to swim to: it rests till then.
void cs_koi::on_step() {
    if (swim_target == vec3{}) return rest_in_frames(true);
    const vec3 way = swim_target - self().position();
    if (length(way) <= arrived) return stop();
    if (body) body->add_force(normalize(way) * swim_force);
}

// It turns gently towards where it swims, and stays level.
void cs_koi::on_frame() {
    if (swim_target == vec3{}) return rest_in_frames(true);
    const vec3 way = swim_target - self().position();
    // Measured on the level, so that it does not turn about when the point is almost straight
    // above or below.
    if (length(vec3{way.x, 0, way.z}) < arrived) return;
    const quat wanted = look_rotation(way);
    const vec3 turned = to_euler(slerp(self().rotation(), wanted, frame_time * turn_ease));
    // Only the turn about the upright axis is kept.
    self().set_rotation(from_euler({0, turned.y, 0}));
}

}  // namespace talvik
