// Steps that the uses of interaction points share. Each kind of point is declared by the activity that it opens.
#pragma once

#include <span>
#include <string_view>

#include "hud/cs_hud.h"
#include "world/cs_action.h"
#include "world/effort.h"

namespace talvik {

// The use button shows for this point: with nothing open, or in a game; in a chase only at a door.
bool offered_now(const cs_action& point);
// Proposes the event at `point`: OK on the request with key `request` starts it. Its box names the activity, its
// cost and what it trains.
void propose(cs_action& point, std::string_view request, std::string_view activity, std::string_view skill1,
             std::string_view skill2 = {}, std::string_view how = {});
// A match with her, tennis or baseball: the point's kind names the request and the activity.
void propose_match(cs_action& point);
// Leaving a match before its end is walking out on her.
void end_match();
// The pillow is in the player's arms, or the companion is here and free. Says so when neither is.
bool require_partner();

// When `has` is false, says that this item is needed. Gives `has` back.
bool require_item(bool has, std::string_view item);
// That the player wears, holds and carries what points of this kind ask (catalogues/needs.xml). Else says that the
// first thing missing is needed.
bool require_needs(const cs_action& point);
// The companion is here, and not busy with anything.
bool companion_follows();
// Gives whether the pillow was being carried.
bool put_pillow_down();
// Once the day's special finds are used up, the shells and squirrels left in the level stay away until tomorrow.
void hide_spent_finds();

}  // namespace talvik
