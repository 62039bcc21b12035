/*
 * Drives lights from the player's distance, from random aims and from the darkness of the hour.
 * Lamps poll in a routine, while the fire picks its aims in one and follows them each frame. The
 * paint works out a rounded glow each frame and writes to its materials only when that changes.
 */
#include "world/props/lamps.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/render/sky.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {

TALVIK_COMPONENT(cs_light) {
    FIELDS(light_dist, obj_player, light_on);
}

TALVIK_COMPONENT(cs_bonfire) {
    FIELDS(pos_y, new_z, pos_z);
}

TALVIK_COMPONENT(cs_gitd) {
    FIELDS(glow);
}

void cs_light::on_create() {
    switch_light(false);
    start(f_poll());
}

routine cs_light::f_poll() {
    for (;;) {
        co_await seconds(poll_every);
        look();
    }
}

// A level's objects are made before its player arrives: without one, it looks again next time.
void cs_light::look() {
    if (!obj_player) {
        obj_player = cs_main::obj_player;
        // Even when the player has just been found, the distance waits for the next look, 2 s on.
        return;
    }
    const float away = distance(self().position(), obj_player.position());
    if (light_on && away > light_dist) switch_light(false);
    if (!light_on && away < light_dist) switch_light(true);
}

void cs_light::switch_light(bool on) {
    light_on = on;
    for (const auto& light : self().get_all_in_children<point_light>()) light->enabled = on;
}

void cs_bonfire::on_create() {
    pos_y = self().local_position().y;
    light_comp = self().get_in_children<point_light>();
    // Read once, so that each frame scales the given brightness and not the last flicker: at 0.1 m
    // the factor is 1 + 0.1 * 2.5 = 1.25.
    if (light_comp) base_glow = light_comp->intensity;
    start(f_new_aim());
}

routine cs_bonfire::f_new_aim() {
    constexpr float shortest = 0.1f, longest = 0.3f;  // s between aims
    for (;;) {
        co_await seconds(random_float(shortest, longest));
        new_z = random_float(-wander, wander);
    }
}

void cs_bonfire::on_frame() {
    pos_z = lerp(pos_z, new_z, frame_time * follow_rate);
    self().set_local_position({0, pos_y, pos_z});
    if (light_comp) light_comp->intensity = base_glow * (1 + pos_z * glow_per_m);
}

void cs_gitd::on_enable() {
    rend = self().get_in_children<mesh_renderer>();
}

void cs_gitd::on_frame() {
    // A darkness of 0.3 gives 0.6, and 0.5 or more gives 1. Rounding makes the exact comparison
    // below hold between steps.
    const float now = std::round(clamp01(night_now() * strength) / glow_step) * glow_step;
    if (!rend || now == glow) return;
    glow = now;
    for (int slot = 0; slot < rend->material_count(); ++slot) rend->edit_material(slot).emission = glow;
}

}  // namespace talvik
