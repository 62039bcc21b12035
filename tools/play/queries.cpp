// The queries that only scripts need, in front of the game's own.
#include "play/queries.h"

#include <fmt/core.h>

#include "platform/scene/query.h"

namespace talvik::play {

json look_up(std::string_view query) {
    if (query == "state_hash") return json{fmt::format("{:016x}", state_hash())};
    return read_query(query);
}

}  // namespace talvik::play
