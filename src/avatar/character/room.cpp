/*
 * Answers whether something is in the way of a kiss, a selfie or whatever needs space in front of
 * the player. Each check reads the present positions from cs_main and queries physics, with true
 * meaning that there is no room. The player's own layer and triggers are left out of every query,
 * but the companion is left out only of the floor checks.
 */
#include "avatar/character/room.h"

#include "avatar/character/measures.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr layer_mask obstacles = all_layers_but(layer::player, layer::blocker, layer::other_blocker);

// Whether anything but the two of them stands on a square of floor that reaches this many metres each way.
bool floor_taken(vec3 center, float reach) {
    // The box spans 0.1 to 0.3 m above `center`, so a floor level with it doesn't count, nor does
    // anything that hangs higher.
    const query_filter solid{.layers = obstacles & ~only_layers(layer::companion), .triggers = false};
    return !overlap_box(center + world_up * 0.2f, {reach, 0.1f, reach}, {}, solid).empty();
}

// Their faces meet only when they stand on one level, shoes aside.
bool on_one_level() {
    // The difference is also stored in cs_main for others. If only she wears shoes it is 1, and
    // she must stand 0.015 m higher, give or take 0.003.
    constexpr float tolerance = 0.003f;  // m
    const auto shod = [](const outfit_array& worn) { return worn[outfit::shoes] ? 1.0f : 0.0f; };
    cs_main::shoe_diff = shod(cs_main::partner().equip) - shod(cs_main::player.equip);
    const float rise = cs_main::obj_chara.position().y - cs_main::obj_player.position().y;
    return std::abs(rise - cs_main::shoe_diff * sole) <= tolerance;
}

}  // namespace

bool no_room_to_kiss() {
    constexpr float reach = 1.5f;       // m
    constexpr float ankle_deep = 0.1f;  // m
    const object her = cs_main::obj_chara;
    const auto body = cs_main::body();
    const bool wading = body && body->sea_level > ankle_deep;
    // Alone, there is no partner's level to compare, and the floor is checked round the player
    // instead. With her there, on_one_level comes first below, so `shoe_diff` is renewed even when
    // wading already rules the kiss out.
    if (!cs_main::companion_present()) return wading || floor_taken(cs_main::obj_player.position(), reach);
    return !on_one_level() || wading || floor_taken(her.position() + her.forward() * 0.2f, reach);
}

bool no_room_for_selfie() {
    constexpr float carrying_something_large = 0.42f;  // m of the body's radius
    const object player = cs_main::obj_player;
    const auto shape = player.get<capsule_collider>();
    // A body at the standing radius of 0.42 m still passes; one spread to 0.55 m does not.
    return (shape && shape->radius() > carrying_something_large) ||
           floor_taken(player.position() + player.right() * 0.5f, 1);
}

bool no_room_ahead() {
    // The sphere's centre is 1 m up and 0.8 m ahead, so it reaches from 0.1 to 1.5 m in front.
    // What the player carries would lie inside it, so that prop and its parts are not counted.
    const vec3 ahead = cs_main::obj_player.position() + cs_main::obj_player.up() + cs_main::obj_player.forward() * 0.8f;
    const object carried = held_prop(cs_main::obj_player);
    return std::ranges::any_of(overlap_sphere(ahead, 0.7f, {.layers = obstacles, .triggers = false}),
                               [&](object obstacle) { return !carried || !obstacle.is_within(carried); });
}

}  // namespace talvik
