/*
 * Takes a float or the pillow out of the player's hand and either rests it on a seat or throws it
 * ahead. put_float_down and put_pillow_down share one path: look up the held prop, release it
 * through release_from_hand, place or throw it, then let hold_update bring the tool state and the
 * interface into line with the emptied hand. The release clears cs_main::held(), so whatever
 * depends on the held item is either read before it or taken from the pick-up point. The remaining
 * functions lend the pillow to a game or the stats view, remove spare pillows and react to one
 * seated beside the player.
 */
#include "avatar/putting_down.h"

#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/loose_props.h"
#include "avatar/shortcuts.h"
#include "companion/cs_pillow.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr std::string_view single_ring = "90601";
constexpr std::string_view double_ring = "90602";

// The only seat for a float is the top of the water slide, and that takes only rings.
bool may_rest_on(object seat, const item_value& item) {
    if (!is_any(item.id(), single_ring, double_ring) || seat.name() != "trigger_wslide") return false;
    // Triggers and the player's own layer are left out, so neither the seat's trigger nor the
    // player standing there counts as an obstacle.
    const query_filter solid{.layers = all_layers_but(layer::player, layer::blocker, layer::other_blocker),
                             .triggers = false};
    return overlap_box(seat.position() + world_up * 0.5f, {0.8f, 0.4f, 0.8f}, {}, solid).empty();
}

// Switches on the first of these seats that the prop has, so that a float can be ridden once it is
// out of the hand. A prop with none is left as it is.
void open_riding_seat(object prop) {
    for (const char* name : {"trigger_swimring", "trigger_swimring2", "trigger_dolphin"}) {
        if (const object seat = prop.child(name)) return seat.set_active(true);
    }
}

void rest_on(object seat, object prop, float ahead) {
    prop.set_pose(seat.position() + seat.up() * 0.165f + seat.forward() * ahead, seat.rotation());
    // make_solid leaves the body free to move, so kinematic has to be set after it. The float then
    // keeps its place on the seat instead of sliding off.
    make_solid(prop, 10, 3)->set_kinematic(true);
    prop.set_parent(seat);
}

void throw_ahead(object prop) {
    const object player = cs_main::obj_player;
    const bool is_ball = is_any(prop.name(), "pf_ball", "pf_football");
    // Moved ahead before make_solid switches the colliders on, so that the prop does not become
    // solid inside the player.
    prop.move(player.forward() * 0.5f + player.up() * 0.25f + player.right() * 0.15f);
    const auto body = is_ball ? make_solid(prop, 3, 1) : make_solid(prop, 10, 3);
    if (is_ball) {
        cs_main::body()->f_ball_use();
        body->add_impulse(player.up() * 15.0f);
    }
    // An impulse changes speed by its size over the mass: a float of 10 kg leaves at 2.5 m/s, a
    // ball of 3 kg at about 8.3 m/s, with 5 m/s upward from the impulse above.
    body->add_impulse(player.forward() * 25.0f);
    body->add_angular_impulse(player.right() * 20.0f - player.up() * 10.0f);
}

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
// Seats are matched by their whole name. One without a row here gets no seated pillow:
// put_pillow_down throws it instead.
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
    // The companion's spot is used only if the row asks for it and the seat has one. It supplies
    // position and the axes of the offset, while the pillow's rotation still starts from the
    // seat's.
    const object origin = how.partners_spot && spot ? spot : seat;
    // The offset turns with its origin: for trigger_bench, -0.7 puts the pillow 0.7 m to the left
    // of the seat's middle, whichever way the bench faces.
    pillow.set_pose(origin.position() + origin.rotation() * how.offset, seat.rotation() * from_euler(how.turn));
    if (const auto state = pillow.get<cs_pillow>()) state->spot = seat;

    if (how.held == mount::on_float) {
        seat.set_active(true);
        seat.parent().child("pf_item_obtain").set_active(false);
    }
    pillow.set_parent(seat);
    if (how.held == mount::fixed) return loosen_pillow(pillow)->set_kinematic(true);
    // On a moving seat the pillow gets no rigid body here and its colliders become triggers, so it
    // can still be found by queries that include triggers but pushes nothing.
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

void hold_update() {
    if (!cs_main::obj_player) return;
    const category kind = cs_main::held().category();
    if (kind == category::tool && cs_body::tool_raised() && cs_main::body()) {
        // A raised tool is left to f_wgun_reset, which is why wgun is not set directly in this
        // case.
        cs_main::body()->f_wgun_reset();
    } else {
        cs_body::wgun = kind == category::tool ? tool_mode::lowered : tool_mode::none;
    }
    ui().refresh();
}

object seat_ahead() {
    constexpr float date_reach = 5;  // m
    const object player = cs_main::obj_player;
    const object date = cs_action::date_spot;
    // A date spot within 5 m wins over any other seat, even one right in front of the player.
    if (date.name() == "trigger_date" && distance(player.position(), date.position()) < date_reach) return date;

    object seat;
    for (const object near : overlap_sphere(player.position() + player.up() + player.forward() * 0.8f, 0.5f)) {
        const bool named = is_any(near.name(), "trigger_table", "trigger_2table", "trigger_2desk", "trigger_wslide");
        // The loop does not stop at a match, so of several seats in reach the last one reported is
        // returned. With none, the result is an empty object.
        if (named || near.tag() == "tag_bench") seat = near;
    }
    return seat;
}

void put_float_down(object seat) {
    const object prop = held_prop(cs_main::obj_player);
    if (!prop) return;
    // Refused before anything is released, so the float stays in the hand.
    if (seat && !may_rest_on(seat, cs_main::held())) return ui().say("poslock");

    const auto pick_up = release_from_hand(prop, seat ? layer::seats : layer::props);
    pick_up->parent_obj = seat;
    open_riding_seat(prop);
    // The hand is already empty here, so the ring's id comes from the pick-up point. A double ring
    // sits 0.4 m further forward than a single one.
    seat ? rest_on(seat, prop, pick_up->obtain.id() == double_ring ? 0.4f : 0) : throw_ahead(prop);
    make_buoyant(prop);
    hold_update();
}

void put_pillow_down(object seat) {
    const object pillow = held_prop(cs_main::obj_player);
    if (!pillow) return;
    pillow.child("trigger_pillow").set_active(false);
    lay_flat(pillow);
    release_from_hand(pillow, layer::companion);

    const pillow_seat* how = std::ranges::find(pillow_seats, seat.name(), &pillow_seat::name);
    how != std::end(pillow_seats) ? seat_pillow(pillow, seat, *how) : throw_pillow(pillow);
    hold_update();
}

void hand_pillow_to_game(object pillow) {
    // Ignored unless this very pillow is in the hand, since release_from_hand empties the hand
    // whatever prop it is given.
    if (!pillow || held_prop(cs_main::obj_player) != pillow) return;
    pillow.child("trigger_pillow").set_active(false);
    lay_flat(pillow);
    release_from_hand(pillow, layer::companion);
    loosen_pillow(pillow)->set_kinematic(true);  // held where the game stands it, and let fall when it ends
    hold_update();
}

// The pillow is given no seat even when one is near. A float tries the seat ahead, and if that
// refuses it, it remains in the hand.
void let_go_of_held() {
    const category kind = cs_main::held().category();
    if (kind == category::pillow) return put_pillow_down({});
    if (kind == category::swim_float) put_float_down(seat_ahead());
}

void hold_pillow_for_stats() {
    constexpr float lift = 1.2f;  // m above the player's feet
    const object player = cs_main::obj_player;
    const object pillow = held_prop(player);
    const auto rig = cs_main::camera_rig();
    if (!pillow || !rig) return;
    // Only the model leaves the hand. The item's slot is not emptied and no pick-up point is made,
    // unlike in release_from_hand.
    player.get<cs_clothes>()->obj_hold = {};
    pillow.set_parent(player.parent());
    pillow.set_layer(layer::scenery);
    lay_flat(pillow);

    const vec3 tilt = pillow.euler();
    const float heading = rig->self().euler().y;
    // Keeps the pillow's own tilt and takes only the heading from the camera, which is also stored
    // as the details view's target.
    pillow.set_pose(player.position() + player.up() * lift, from_euler(tilt.x, heading, tilt.z));
    cs_camera::details_x_target = heading;
    cs_camera::action_details = rig->camera_target = pillow;
}

void keep_one_pillow() {
    for (const object pillow : find_all_named("pf_pillow")) {
        // Spares only what hangs directly on hand.R. If the player holds no pillow, every one
        // found is destroyed.
        if (pillow.parent().name() != "hand.R") pillow.destroy();
    }
}

void thank_for_dinner() {
    const auto pillow = find_object("pf_pillow").get<cs_pillow>();
    const object seat = cs_body::bench_spot;
    // seat_pillow records the seat in spot, so this holds only while the pillow was last put on
    // the same bench that the player has.
    if (cs_main::player.gfref != girl_slot::pillow || !pillow || !seat || pillow->spot != seat) return;
    ui().show(cs_main::f_intimacy_effect(3).say("dinnerthanks"));
}

}  // namespace talvik
