// What the use button does at each kind of interaction point, once `cs_hud::f_action_btn` has let the press through.
#pragma once

#include <span>
#include <string_view>

#include "hud/cs_hud.h"
#include "state/effort.h"
#include "world/cs_action.h"

namespace talvik {

struct action_kind {
    std::string_view name;
    void (*run)(cs_action& point);
};

// These work in any posture, and during an event game.
std::span<const action_kind> anytime_actions();
// The rest need a player who stands and is free.
std::span<const action_kind> world_actions();
std::span<const action_kind> screen_actions();
std::span<const action_kind> event_actions();

// When `has` is false, says that this item is needed. Gives `has` back.
bool require_item(bool has, std::string_view item);
// The companion is here, and not busy with anything.
bool companion_follows();
// Gives whether the pillow was being carried.
bool put_pillow_down();
// Once the day's special finds are used up, the shells and squirrels left in the level stay away until tomorrow.
void hide_spent_finds();

}  // namespace talvik
