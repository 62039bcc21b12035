// The phone's clock and the day's name.
#include "hud/cs_hud.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "world/cs_npc_create.h"

namespace talvik {
namespace {

void show_time() {
    set_text(cs_hud::gui_phone.find_deep("gui_time/gui_text"), cs_hud::time_text(cs_main::player.timecount));
}

// The college's bell, at the hours when class begins and ends.
void strike(float before, float now) {
    constexpr float class_begins = 9, class_ends = 11;  // o'clock
    const auto crowd = find_object("npc_creator").get<cs_npc_create>();
    if (!crowd) return;
    if (before < class_begins && now >= class_begins) crowd->f_school_start(true);
    if (before < class_ends && now >= class_ends) crowd->f_school_end();
}

}  // namespace

// The order of these single-precision steps decides which minute shows: each one does exactly once.
std::string cs_hud::time_text(float hour) {
    const int minute = floor_to_int(std::fmod(hour, 1.0f) * 100 * 60 / 100);
    return fmt::format("{} : {:02}", floor_to_int(hour), minute);
}

routine cs_hud::f_time_update() {
    constexpr float minute_lasts = 5;  // s
    for (;;) {
        const float before = cs_main::player.timecount;
        cs_main::f_clock_tick();
        strike(before, cs_main::player.timecount);
        show_time();
        co_await seconds(minute_lasts);
    }
}

std::string cs_hud::f_weekday_update() {
    std::string name = cs_main::f_weekday_update();
    set_text(gui_phone.find_deep("gui_time/gui_weekday"), name);
    show_time();  // a new day or a loaded game must not wait for the next minute
    return name;
}

}  // namespace talvik
