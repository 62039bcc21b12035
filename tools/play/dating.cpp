// A player who reads her well: plays the open date to its end by clicks on the bubble, giving each time the answer
// that she takes better.
#include "hud/cs_message.h"
#include "platform/core/log.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

void play_date(arguments& /*line*/) {
    using phase = cs_message::date_phase;
    if (cs_main::gui_state != "date") throw data_error(fmt::format("no date, but \"{}\"", cs_main::gui_state));
    const auto box = cs_message::box();
    constexpr int settle = 15;  // frames, for the bubble to take input again
    constexpr int most_clicks = 80;
    for (int clicks = 0; cs_main::gui_state == "date"; ++clicks) {
        if (clicks == most_clicks) throw data_error("the date does not end");
        const auto ready = [&] { return cs_main::gui_state != "date" || box->date_step != phase::wait; };
        if (!advance_until(ready, 1200)) throw data_error("she never reaches the spot");
        if (cs_main::gui_state != "date") break;
        advance(settle);
        if (box->date_step == phase::choice) {
            const auto& answers = box->talk().answers;
            const bool second = answers[1].score > answers[0].score;
            run_command("click", arguments{second ? "gui_mess_choice2" : "gui_mess_choice1"});
            advance(settle);
            run_command("click", arguments{"gui_mess_ok"});
        } else {
            run_command("click", arguments{"gui_mess_back"});
        }
    }
}

const command dating{"date", play_date};

}  // namespace
}  // namespace talvik::play
