/*
 * Turns the hands of a clock to the game's time, at once when its routine starts and then every
 * ten seconds.
 */
#include "flow/cs_clock.h"

#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {

void cs_clock::f_arrow_rotate() const {
    const float hour = std::floor(cs_main::player.timecount);
    // The fraction is in hundredths of an hour, not minutes: 14.25 gives 25, which turns the
    // minute hand to 90 degrees, a quarter past.
    const float hundredths = std::floor((cs_main::player.timecount - hour) * 100);
    self().child("obj_arrow_hour").set_local_euler({0, 0, hour * 30});
    self().child("obj_arrow_minute").set_local_euler({0, 0, hundredths * 3.6f});
}

routine cs_clock::f_arrow_update() {
    constexpr float tick = 10;  // s
    for (;;) {
        f_arrow_rotate();
        co_await seconds(tick);
    }
}

TALVIK_COMPONENT(cs_clock) {}

}  // namespace talvik
