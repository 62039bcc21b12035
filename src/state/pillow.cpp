#include "appearance/cs_clothes.h"
#include "avatar/cs_camera.h"
#include "companion/cs_pillow.h"
#include "hud/cs_message.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "state/loose_props.h"
#include "state/shortcuts.h"

namespace talvik {
namespace {

enum class mount {
    fixed,     // solid, and held still
    riding,    // no obstacle to a seat that moves
    on_float,  // the same, and what it rides cannot be picked up meanwhile
};

// How the pillow sits on one kind of seat. Its origin is its middle, and a seat's is on the floor.
struct pillow_seat {
    std::string_view name;
    mount held;
    vec3 offset;                 // m to the right, up and forward
    vec3 turn{0};                // degrees, after the seat's own rotation
    bool partners_spot = false;  // the offset counts from where a companion would be
};

constexpr vec3 about_face{0, 180, 0};
constexpr pillow_seat pillow_seats[] = {
    {"trigger_date", mount::fixed, {0, 1.1f, 0}, about_face, true},
    {"trigger_hs", mount::fixed, {0, 1.1f, 0}, vec3{0}, true},
    {"trigger_table", mount::fixed, {0, 0.56f, 0.2f}, vec3{0}, true},
    {"trigger_fw", mount::fixed, {0, 0.88f, -0.73f}, about_face, true},
    {"trigger_chair", mount::fixed, {0, 1.04f, -0.06f}},
    {"trigger_desk", mount::fixed, {0, 1.04f, 0.19f}},
    {"trigger_deskr", mount::fixed, {0, 1.04f, 0.19f}},
    {"trigger_sdesk", mount::fixed, {0, 1.04f, 0.19f}},
    {"trigger_sdeskr", mount::fixed, {0, 1.04f, 0.19f}},
    {"trigger_2desk", mount::fixed, {0, 1.04f, 1.4f}, about_face},
    {"trigger_2table", mount::fixed, {0, 1.04f, 1.4f}, about_face},
    {"trigger_bench", mount::fixed, {-0.7f, 1.04f, -0.1f}},
    {"trigger_swing", mount::riding, {0, 1.02f, -0.3f}},
    {"trigger_saw", mount::riding, {0, 1.04f, 0.2f}},
    {"trigger_horse", mount::riding, {0, 1.04f, 0.1f}},
    {"trigger_rhorse", mount::riding, {0, 1.04f, 0.1f}},
    {"trigger_rc", mount::riding, {0.55f, 1.04f, -0.06f}},
    {"trigger_swimring", mount::on_float, {0, 0.3f, -0.15f}, {-55, 0, 0}},
    {"trigger_swimring2", mount::on_float, {0, 0.3f, 0.25f}, {-55, 0, 0}},
    {"trigger_dolphin", mount::on_float, {0, 0.25f, -0.5f}, {65, 0, 0}},
    {"trigger_bicycle", mount::on_float, {0, 0.9f, -0.3f}},
};

void lay_flat(object pillow) {
    const auto state = pillow.get<cs_pillow>();
    if (!state) return;
    state->mode = 1;
    state->f_reset();
}

void seat_pillow(object pillow, object seat, const pillow_seat& how) {
    const object spot = seat.child("trigger_cspot");
    const object origin = how.partners_spot && spot ? spot : seat;
    pillow.set_pose(origin.position() + origin.rotation() * how.offset, seat.rotation() * from_euler(how.turn));
    if (const auto state = pillow.get<cs_pillow>()) state->spot = seat;

    if (how.held == mount::on_float) {
        seat.set_active(true);
        seat.parent().child("pf_item_obtain").set_active(false);
    }
    pillow.set_parent(seat);
    if (how.held == mount::fixed) return loosen_pillow(pillow)->set_kinematic(true);
    for (const auto& shape : pillow.get_all<collider>()) {
        shape->set_trigger(true);
        shape->enabled = true;
    }
}

void throw_pillow(object pillow) {
    const object player = cs_main::obj_player;
    pillow.move(pillow.forward() * 0.3f);
    const auto body = loosen_pillow(pillow);
    make_buoyant(pillow);
    body->add_impulse(player.forward() * 25.0f);
    body->add_angular_impulse(player.right() * 10.0f);
}

}  // namespace

void cs_main::f_pillow(object seat) {
    const object pillow = held_prop(obj_player);
    if (!pillow) return;
    pillow.child("trigger_pillow").set_active(false);
    lay_flat(pillow);
    release_from_hand(pillow, layer::companion);

    const pillow_seat* how = std::ranges::find(pillow_seats, seat.name(), &pillow_seat::name);
    how != std::end(pillow_seats) ? seat_pillow(pillow, seat, *how) : throw_pillow(pillow);
    f_hold_update();
}

cs_main::pillow_state cs_main::f_check_pillow() {
    if (player.gfref != girl_slot::pillow) return pillow_state::none;
    if (held().category() == category::pillow) return pillow_state::carried;
    if (!find_object("pf_pillow")) return pillow_state::none;
    return held() ? pillow_state::put_down_hands_full : pillow_state::put_down;
}

void cs_main::f_dinner_pillow() {
    const auto pillow = find_object("pf_pillow").get<cs_pillow>();
    if (player.gfref != girl_slot::pillow || !pillow || !bench_spot || pillow->spot != bench_spot) return;
    f_intimacy_effect(3);
    cs_message::f_gui_message("dinnerthanks");
}

void cs_main::f_pillow_multiple() {
    for (const object pillow : find_all_named("pf_pillow")) {
        if (pillow.parent().name() != "hand.R") pillow.destroy();
    }
}

void cs_main::f_pillow_stats() {
    constexpr float lift = 1.2f;  // m above the player's feet
    const object pillow = held_prop(obj_player);
    const auto rig = camera_rig();
    if (!pillow || !rig) return;
    obj_player.get<cs_clothes>()->obj_hold = {};
    pillow.set_parent(obj_player.parent());
    pillow.set_layer(layer::scenery);
    lay_flat(pillow);

    const vec3 tilt = pillow.euler();
    const float heading = rig->self().euler().y;
    pillow.set_pose(obj_player.position() + obj_player.up() * lift, from_euler(tilt.x, heading, tilt.z));
    cs_camera::details_x_target = heading;
    action_details = rig->camera_target = pillow;
}

}  // namespace talvik
