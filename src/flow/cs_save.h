#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "state/records.h"

namespace talvik {

// The two save slots and the settings file. A file is replaced whole or not at all, and a load that fails changes
// nothing. Each save keeps the slot's previous version beside it, to fall back on when the slot is damaged later.
class cs_save : public component {
public:
    // The message keys of a failed write, by its cause.
    struct write_messages {
        std::string_view any, disk_full, folder_unwritable;

        // For the cause of the last write that failed.
        std::string_view of_last() const;
    };

    static constexpr int slot_count = 2;
    static inline int slot_active = 0;  // the slot offered for deletion; 0 for none
    // The message key of why the last save or load failed.
    static inline std::string_view refusal;

    [[nodiscard]] static bool f_save_data(std::string_view save_data, std::string_view filename);

    // True once the slot is safely on disk.
    static bool f_save_game(int slot);
    static bool f_load_game(int slot);
    static bool f_check_save(int slot);
    // The player's record in the slot, to say what it holds; nothing where it cannot be read.
    static std::optional<pstats> saved_player(int slot);
    // The version of the slot from before its last save.
    static bool f_has_previous(int slot);
    static bool f_load_previous(int slot);
    // Whether a slot or its previous version lists the photo, or is unreadable and might: then a photo on disk is
    // kept, and a missing one may be taken anew.
    static bool f_photo_in_a_save(int number);
    // The lowest photo number that neither this game nor any save lists, as the photo files are shared by every
    // game on this device. Past the last when all are taken.
    static int f_free_photo_number();
    // Offers to delete the slot.
    static void f_savedel_req(int save_slot);
    static void f_save_delete();
    static void f_update_names();

    static void f_save_sett();
    static void f_load_sett();
    // Tells the player, once, that broken settings were set aside, as soon as a message can be shown.
    static void f_say_settings_set_aside();
};

}  // namespace talvik
