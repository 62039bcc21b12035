#include "hud/talk_menu.h"
#include "hud/cs_hud.h"

#include <algorithm>
#include <vector>

#include "hud/cs_sfx.h"
#include "hud/shortcuts.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik::talk_menu {
namespace {

// As in gui_tr.json, in canvas units.
constexpr float button_height = 96;
constexpr float button_gap = 20;

// E takes the marked button only once her line has been gone this long, so that a press meant for the line, one too
// many, does not make the choice; the numbers are deliberate and need no wait.
constexpr int input_pause = 10;  // frames

int highlighted = 0;  // of the buttons that are shown, from the top
int ready_for = 0;    // frames since her line went

std::vector<object> buttons() {
    std::vector<object> shown;
    for (const object child : cs_hud::gui_tr.children_view()) {
        if (child.active_self() && child.get<ui_button>()) shown.push_back(child);
    }
    return shown;
}

void take(int index) {
    const auto all = buttons();
    if (index < 0 || index >= std::ssize(all)) return;
    cs_sfx::f_gui_sfx("sfx_click");
    all[static_cast<size_t>(index)].get<ui_button>()->on_click();
}

object marker() {
    return cs_hud::gui_tr.child("gui_marker");
}

void place_marker(int count) {
    constexpr float marker_speed = 8;  // 1/s, as the speech box's
    const bool was_shown = marker().active_self();
    marker().set_active(count > 0 && !input::touch_mode() && !cs_hud::gui_mess.active());
    const float target = -(button_height / 2 + static_cast<float>(highlighted) * (button_height + button_gap));
    const float y = anchored_position(marker()).y;
    // It comes in on its button, rather than sliding over from where the last talk left it.
    set_anchored_y(marker(), was_shown ? lerp(y, target, frame_time * marker_speed) : target);
}

}  // namespace

bool shown() {
    return cs_hud::gui_tr.active() && is_any(cs_main::gui_state, "message", "npcgirl");
}

bool read_keys(int step, std::optional<int> number) {
    if (!shown()) {
        highlighted = ready_for = 0;
        if (marker().active_self()) marker().set_active(false);
        return false;
    }
    const int count = static_cast<int>(std::ssize(buttons()));
    highlighted = std::clamp(highlighted + step, 0, std::max(0, count - 1));
    // While her line shows, E moves it on instead, and there is no marker.
    ready_for = cs_hud::gui_mess.active() ? 0 : ready_for + 1;
    place_marker(count);
    if (number) take(*number);
    return true;
}

void take_highlighted() {
    if (ready_for > input_pause) take(highlighted);
}

}  // namespace talvik::talk_menu
