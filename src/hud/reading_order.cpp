// The interface follows the language's direction of reading.
#include "hud/cs_hud.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {

// Arabic mirrors every panel, so that paragraphs, answers and descriptions, aligned to where their lines begin, start
// at the right, and rows and pinned buttons follow.
void cs_hud::f_text_align() {
    const bool right_to_left = cs_main::sett.lang == "ar";
    set_ui_direction(right_to_left ? ui_direction::right_to_left : ui_direction::left_to_right);
    // The use button and the toolbar follow the mirror under a mouse, but on a touch screen they stay beside the
    // touch buttons, under the right thumb.
    for (const object thumb : {gui_toolbar, gui_action}) {
        if (const auto group = thumb.get<ui_group>()) group->keeps_direction = cs_main::mobile;
    }
}

}  // namespace talvik
