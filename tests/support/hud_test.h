#pragma once

#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "support/scene_test.h"

namespace talvik {

// The real interface and catalogues with no level: a free game with the created companion, in which nothing is open.
class hud_test : public scene_test {
protected:
    hud_test() { spawn("panels/gui_main"); }

    // The key of the message shown since the last call; empty for none.
    static std::string said() { return std::exchange(cs_message::message, {}); }

    static std::string text_of(std::string_view path) { return cs_hud::gui_ref.find_deep(path).get<ui_text>()->text; }

    static inline pstats& player = cs_main::player;
    static inline gstats& her = cs_main::girls[girl_slot::created];
    static inline auto& bag = cs_main::storage.inventory;
};

}  // namespace talvik
