/*
 * Tells whether room is lacking; any mode but "selfie" is checked for a kiss.
 */
#include "avatar/character/room.h"
#include "hud/cs_hud.h"

namespace talvik {

bool cs_hud::f_player_space_forward() {
    return no_room_ahead();
}

bool cs_hud::f_player_space(std::string_view mode) {
    return mode == "selfie" ? no_room_for_selfie() : no_room_to_kiss();
}

}  // namespace talvik
