/*
 * Takes the held prop out of the player's hand and either rests it on a seat or throws it ahead. A
 * seat is checked first, and a refusal shows a message and leaves the prop in the hand. Once
 * released, the prop has its riding seat switched on, gets its solid body and is made buoyant, and
 * the hold is updated last.
 */
#include "avatar/cs_body.h"
#include "hud/cs_message.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "state/loose_props.h"
#include "state/shortcuts.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr std::string_view single_ring = "90601";
constexpr std::string_view double_ring = "90602";

// The only seat for a float is the top of the water slide, and that takes only rings.
bool may_rest_on(object seat, const item_value& item) {
    if (!is_any(item.id(), single_ring, double_ring) || seat.name() != "trigger_wslide") return false;
    // The player and both kinds of blocker are left out, as are triggers, so standing at the seat
    // does not count as filling it.
    const query_filter solid{.layers = all_layers_but(layer::player, layer::blocker, layer::other_blocker),
                             .triggers = false};
    // One solid within this box, centred half a unit above the seat, is enough to refuse it.
    return overlap_box(seat.position() + world_up * 0.5f, {0.8f, 0.4f, 0.8f}, {}, solid).empty();
}

void open_riding_seat(object prop) {
    for (const char* name : {"trigger_swimring", "trigger_swimring2", "trigger_dolphin"}) {
        // The first of these seats found is switched on and ends the search; a prop with none is
        // left alone.
        if (const object seat = prop.child(name)) return seat.set_active(true);
    }
}

void rest_on(object seat, object prop, float ahead) {
    prop.set_pose(seat.position() + seat.up() * 0.165f + seat.forward() * ahead, seat.rotation());
    // Kinematic, so that gravity and pushes do not move the ring off its seat.
    make_solid(prop, 10, 3)->set_kinematic(true);
    prop.set_parent(seat);
}

void throw_ahead(object prop) {
    const object player = cs_main::obj_player;
    const bool is_ball = is_any(prop.name(), "pf_ball", "pf_football");
    prop.move(player.forward() * 0.5f + player.up() * 0.25f + player.right() * 0.15f);
    const auto body = is_ball ? make_solid(prop, 3, 1) : make_solid(prop, 10, 3);
    if (is_ball) {
        cs_main::body()->f_ball_use();
        // A ball gets this upward push on top of the forward one that every thrown prop gets.
        body->add_impulse(player.up() * 15.0f);
    }
    body->add_impulse(player.forward() * 25.0f);
    body->add_angular_impulse(player.right() * 20.0f - player.up() * 10.0f);
}

}  // namespace

void cs_main::f_item_drop(object seat) {
    const object prop = held_prop(obj_player);
    if (!prop) return;
    if (seat && !may_rest_on(seat, held())) return cs_message::f_gui_message("poslock");

    const auto pick_up = release_from_hand(prop, seat ? layer::seats : layer::props);
    pick_up->parent_obj = seat;
    open_riding_seat(prop);
    // A double ring lies 0.4 further forward on the seat than a single one. Without a seat the
    // prop is thrown.
    seat ? rest_on(seat, prop, pick_up->obtain.id() == double_ring ? 0.4f : 0) : throw_ahead(prop);
    make_buoyant(prop);
    f_hold_update();
}

}  // namespace talvik
