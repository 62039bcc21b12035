// The texts of a save slot and of the settings file; docs/saving.md describes them. Nothing here touches a file or the
// running game, and any input is safe.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/records.h"

namespace talvik {

struct saved_game {
    pstats player;
    cstored storage;
    std::vector<gstats> girls;  // from slot 0 on; an old save has fewer than ten
};

std::string write_slot_text(const saved_game& game);
// Nothing unless all of it parses and every number is one that the game can work with.
std::optional<saved_game> read_slot_text(std::string_view text);

// A field that is out of range takes its default.
std::optional<settings> read_settings_text(std::string_view text);

}  // namespace talvik
