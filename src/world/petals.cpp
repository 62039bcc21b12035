#include "world/petals.h"

#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/scene/time.h"
#include "state/codes.h"
#include "state/cs_main.h"

namespace talvik {

TALVIK_COMPONENT(cs_petal) {
    FIELDS(step, alpha, destructible);
}

TALVIK_COMPONENT(cs_petal_create) {
    FIELDS(kind, pf_petal, obj_player);
}

TALVIK_COMPONENT(cs_petals) {
    FIELDS(petals_rotate);
    OPERATIONS(f_disable);
}

namespace {

// A walker's speed: the path agent's for those who walk by one, else the body's.
std::optional<vec3> walker_velocity(object other) {
    if (const auto agent = other.get<nav_agent>()) return agent->velocity();
    if (other != cs_main::obj_player) return std::nullopt;
    if (const auto body = other.get<rigid_body>()) return body->velocity();
    return std::nullopt;
}

}  // namespace

void cs_petal::on_create() {
    if (const auto renderer = self().get_in_children<mesh_renderer>()) col = renderer->material_at(0).main.tint;
    if (destructible) start(f_fade());
}

routine cs_petal::f_fade() {
    co_await seconds(lifetime);
    const auto renderer = self().get_in_children<mesh_renderer>();
    if (renderer) renderer->edit_material().blend = blending::alpha;
    while (alpha > 0) {
        alpha -= fade_step;
        if (renderer) renderer->edit_material().main.tint.a = std::max(0.0f, alpha) * col.a;
        co_await next_frame();
    }
    self().destroy();
}

void cs_petal::on_trigger_enter(object other) {
    if (const auto velocity = walker_velocity(other)) f_kick(*velocity);
}

bool cs_petal::f_kick(vec3 velocity) {
    constexpr float most_turn = 3;  // N m, about its own up and right
    const float speed = length(velocity);
    const auto body = sibling<rigid_body>();
    if (step > 0 || speed <= kick_speed || !body) return false;
    step = 1;
    self().set_layer(layer::ignored_by_casts);
    body->add_force(world_up * speed * random_float(1, 2));
    body->add_force(velocity * random_float(0.5f, 2));
    body->add_torque(self().up() * random_float(-most_turn, most_turn));
    body->add_torque(self().right() * random_float(-most_turn, most_turn));
    start(f_land());
    return true;
}

routine cs_petal::f_land() {
    co_await seconds(airborne);
    if (step != 1) co_return;
    step = 0;
    self().set_layer(layer::petals);
}

// A level's objects are made before its player arrives, so the player is looked up again at each drop.
void cs_petal_create::on_create() {
    start(f_drop());
}

routine cs_petal_create::f_drop() {
    constexpr int shortest = 3, longest = 6;  // s between drops, whole seconds
    for (;;) {
        co_await seconds(static_cast<float>(random_int(shortest, longest + 1)));
        if (!obj_player) obj_player = cs_main::obj_player;
        if (!obj_player) continue;
        const bool near = distance(self().position(), obj_player.position()) < reach;
        if (near && self().child_count() < most_petals) drop_one();
    }
}

void cs_petal_create::drop_one() {
    const bool great_tree = kind == 1;
    const float spread = great_tree ? 5 : 3;  // m either way, across and along
    const auto [smallest, largest] = great_tree ? std::pair{100, 175} : std::pair{50, 75};  // hundredths of the model
    constexpr float push = 2, spin = 5;                                                     // N, N m at most
    const vec3 place = self().position() + self().right() * random_float(-spread, spread) +
                       self().forward() * random_float(-spread, spread);
    const object petal = spawn(pf_petal, place, self().rotation());
    if (!petal) return;
    if (const auto body = petal.get<rigid_body>()) {
        body->add_force(self().forward() * random_float(-push, push) + self().right() * random_float(-push, push));
        body->add_torque(self().up() * random_float(-spin, spin) + self().right() * random_float(-spin, spin));
    }
    // Only the picture grows, so that every petal keeps the same small trigger.
    const float size = static_cast<float>(random_int(smallest, largest)) / 100;
    if (const object model = petal.child("model")) model.set_local_scale(vec3{size});
    petal.set_layer(layer::petals);
    petal.set_parent(self());
}

void cs_petals::on_create() {
    if (self().name() == "pf_petals1") petals_rotate = false;
}

void cs_petals::on_frame() {
    if (petals_rotate) self().turn({0, turn_speed * frame_time, 0});
}

// The effect stands upright, so it turns about its up axis. Particles in the air live out their time.
void cs_petals::f_disable() {
    for (const auto& emitter : self().get_all<particle_emitter>()) emitter->stop();
    if (self().name() != "pf_petals1") return;
    self().set_parent({});
    self().destroy_after(linger);
}

}  // namespace talvik
