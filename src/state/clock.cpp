/*
 * Moves the time of day forward in one-minute steps and turns the running day count into a weekday
 * number and its translated name.
 */
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int week = 7;  // days

}  // namespace

void cs_main::f_clock_tick() {
    constexpr float minute = 0.016666668f;  // h
    constexpr float evening = 17;           // o'clock
    player.timecount = std::clamp(player.timecount + minute, morning, evening);
}

int cs_main::f_check_weekday() {
    const int remainder = player.daycount % week;
    // Day 7 leaves 0 and so becomes 7, while day 8 gives 1; f_weekday_update subtracts 1 to index
    // its seven names.
    return remainder > 0 ? remainder : remainder + week;
}

std::string cs_main::f_weekday_update() {
    auto names = localized_texts(xml_system.find("weekday"), "text", week);
    names.resize(week, "error");
    return f_text_fix(names[static_cast<size_t>(f_check_weekday() - 1)]);
}

}  // namespace talvik
