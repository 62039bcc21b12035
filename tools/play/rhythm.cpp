// A faultless player of the kiss game, who watches the dots and presses keys.
#include "hud/cs_hud.h"
#include "minigames/kiss/cs_gui_kiss.h"
#include "minigames/kiss/cs_kiss_dot.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

// A key goes down and up again for each dot that is within reach, at 10 units or less, and that
// f_check_dot accepts for its lane and colour; the rest wait for a later frame.
void tap_due_dots(const cs_gui_kiss& game) {
    constexpr float on_the_button = 10;  // canvas units
    for (const auto dot : game.dots()) {
        if (!dot->within_reach() || dot->pos > on_the_button || !game.f_check_dot(dot->column, dot->color)) continue;
        for (const bool down : {true, false}) {
            input::post(input::key_event{std::string{cs_gui_kiss::lane_keys[dot->column]}, down});
        }
    }
}

void play_rhythm(arguments& line) {
    const int actions = line.number();
    const auto game = cs_gui_kiss::gui_kiss.get<cs_gui_kiss>();
    if (cs_main::gui_state != "kiss") throw data_error(fmt::format("no kiss, but \"{}\"", cs_main::gui_state));
    // Misses from before the command do not count against it, only those above this number.
    const int missed = game->dots_missed;
    // The taps are posted before the frame that `advance` runs. The loop also ends, without an
    // error, when the screen closes before `actions` is reached.
    while (cs_main::gui_state == "kiss" && game->tempscore < actions) {
        tap_due_dots(*game);
        advance();
        if (game->dots_missed > missed) throw data_error(fmt::format("a miss in stage {}", game->stage));
    }
}

const command playing{"rhythm", play_rhythm};

}  // namespace
}  // namespace talvik::play
