#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace talvik {

// The two save slots and the settings file. A file is replaced whole or not at all, and a load that fails changes
// nothing.
class cs_save : public component {
public:
    static constexpr int slot_count = 2;
    static inline int slot_active = 0;  // the slot offered for deletion; 0 for none

    [[nodiscard]] static bool f_save_data(std::string_view save_data, std::string_view filename);
    static std::optional<std::string> f_load_data(std::string_view filename);

    // True once the slot is safely on disk.
    static bool f_save_game(int slot);
    static bool f_load_game(int slot);
    static bool f_check_save(int slot);
    // Offers to delete the slot.
    static void f_savedel_req(int save_slot);
    static void f_save_delete();
    static void f_update_names();

    static void f_save_sett();
    static void f_load_sett();
};

}  // namespace talvik
