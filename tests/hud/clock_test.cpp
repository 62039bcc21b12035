/*
 * Reads the clock panel through a whole day, one game minute per 5 seconds.
 */
#include "support/hud_test.h"

namespace talvik {
namespace {

using new_game = hud_test;

TEST_F(new_game, the_clock_shows_every_minute_once_and_stops_at_five) {
    const auto shown = [] { return text_of("gui_time/gui_text"); };
    player.timecount = 8;
    // Half a step of offset keeps the readings away from the ticks.
    run_seconds(2.5f);
    for (int minute = 0; minute < 545; ++minute) {
        run_seconds(5);
        // Minute 540 reads 17 : 00, and so must the four after it.
        const int clamped = std::min(minute, 540);
        ASSERT_EQ(shown(), fmt::format("{} : {:02}", 8 + clamped / 60, clamped % 60));
    }
}

}  // namespace
}  // namespace talvik
