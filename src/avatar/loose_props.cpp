/*
 * Turns a held model into a free object in steps that callers combine: release from the hand
 * first, then collider and body, then buoyancy if the prop has any.
 */
#include "avatar/loose_props.h"

#include "appearance/cs_clothes.h"
#include "avatar/shortcuts.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "world/buoyancy.h"
#include "world/cs_action.h"

namespace talvik {

ref<cs_action> release_from_hand(object prop, int on_layer) {
    constexpr float pick_up_reach = 1;  // m
    cs_main::obj_player.get<cs_clothes>()->obj_hold = {};
    prop.set_parent({});
    prop.set_layer(on_layer);
    prop.set_local_scale(vec3{1});

    const object marker = spawn(cs_main::pf_item_obtain, prop.position(), prop.rotation(), prop);
    marker.get<sphere_collider>()->set_radius(pick_up_reach);
    const auto point = marker.get<cs_action>();
    // Copied before the next line empties the hand, because from then on held() no longer gives
    // this item.
    point->obtain = cs_main::held();
    put_in_hand({});
    return point;
}

ref<rigid_body> make_solid(object prop, float mass, float drag) {
    for (const auto& shape : prop.get_all<collider>()) {
        shape->set_trigger(false);
        shape->enabled = true;
    }
    // An existing body is reused, and its mass, drag and kinematic state are overwritten. Callers
    // that want the prop held still must set kinematic again afterwards.
    const auto body = prop.get<rigid_body>() ? prop.get<rigid_body>() : prop.add<rigid_body>();
    body->set_kinematic(false);
    body->set_mass(mass);
    body->drag = body->angular_drag = drag;
    return body;
}

void make_buoyant(object prop) {
    if (const auto buoyancy = prop.get<cs_buoyancy>()) buoyancy->enabled = true;
}

ref<rigid_body> loosen_pillow(object pillow) {
    constexpr float mass = 10;  // kg
    constexpr float drag = 5;   // 1/s
    return make_solid(pillow, mass, drag);
}

}  // namespace talvik
