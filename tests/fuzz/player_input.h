// What must hold for any bytes that a player may put into a file.
#pragma once

#include <string_view>

#include "flow/save_format.h"

namespace talvik {

inline bool item_is_safe(const item_value& item) {
    const auto file = item.photo_file();
    const item_value rewritten = item.with(item.quality(), item.count());
    return item.quality() >= 0 && item.count() >= 0 && item.caption().size() <= item.text().size() &&
           is_any(item.category(), category::none, rewritten.category()) &&
           (!file || file->find('/') == std::string::npos);
}

// Whatever loads can be saved again, and then loads as the same.
inline bool slot_is_safe(std::string_view text) {
    const auto game = read_slot_text(text);
    if (!game) return true;
    const std::string written = write_slot_text(*game);
    const auto again = read_slot_text(written);
    return again && write_slot_text(*again) == written && game->girls.size() <= girl_slot::count &&
           game->player.gfref >= 0 && game->player.gfref < girl_slot::count &&
           std::ranges::all_of(game->storage.inventory, item_is_safe);
}

inline bool settings_are_safe(std::string_view text) {
    const auto read = read_settings_text(text);
    if (!read) return true;
    const auto again = read_settings_text(to_json(*read).dump());
    return again && to_json(*again) == to_json(*read) && read->sensitivity > 0;
}

inline bool is_read_safely(std::string_view bytes) {
    return slot_is_safe(bytes) && settings_are_safe(bytes) && item_is_safe(bytes);
}

}  // namespace talvik
