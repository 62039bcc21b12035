#include "flow/cs_loader.h"
#include "hud/cs_hud.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int week = 7;  // days

// The order of these single-precision steps decides which minute shows: each one does exactly once.
std::string time_text(float hour) {
    const int minute = floor_to_int(std::fmod(hour, 1.0f) * 100 * 60 / 100);
    return fmt::format("{} : {:02}", floor_to_int(hour), minute);
}

void show_time() {
    set_text(cs_hud::gui_phone.find_deep("gui_time/gui_text"), time_text(cs_main::player.timecount));
}

}  // namespace

routine cs_main::f_time_update() {
    constexpr float minute = 0.016666668f;  // h
    constexpr float minute_lasts = 5;       // s
    constexpr float evening = 17;           // o'clock
    for (;;) {
        player.timecount = std::clamp(player.timecount + minute, cs_loader::morning, evening);
        show_time();
        co_await seconds(minute_lasts);
    }
}

int cs_main::f_check_weekday() {
    const int remainder = player.daycount % week;
    return remainder > 0 ? remainder : remainder + week;
}

std::string cs_main::f_weekday_update() {
    auto names = localized_texts(xml_system.find("weekday"), "text", week);
    names.resize(week, "error");
    std::string name = f_text_fix(names[static_cast<size_t>(f_check_weekday() - 1)]);
    set_text(cs_hud::gui_phone.find_deep("gui_time/gui_weekday"), name);
    show_time();  // a new day or a loaded game must not wait for the next minute
    return name;
}

}  // namespace talvik
