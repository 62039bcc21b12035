#pragma once

#include <string_view>

#include "platform/core/json.h"

namespace talvik::play {

// What a script may ask about: all that the game's own queries read (platform/scene/query.h), and `state_hash`, the
// digest that `--stats` prints, as text. Throws `data_error`.
json look_up(std::string_view query);

}  // namespace talvik::play
