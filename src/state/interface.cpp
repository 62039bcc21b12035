/*
 * Plays an outcome through whichever interface is installed, with the quiet one as the starting
 * value and the fallback, so ui() has an object to return before any screen exists.
 */
#include "state/interface.h"

namespace talvik {
namespace {

quiet_interface quiet;
game_interface* installed_interface = &quiet;

}  // namespace

bool game_interface::show(const outcome& result) {
    if (!result) {
        // A failure without a message shows nothing, yet still returns false.
        if (!result.refusal().empty())
            say(result.refusal(), result.option().empty() ? option_word{} : option_word{result.option()});
        return false;
    }
    for (const notice& raised : result.notices()) {
        const bool line = raised.kind == notice::line;
        line ? say(raised.what, raised.option.empty() ? option_word{} : option_word{raised.option}) : notify(raised);
    }
    return true;
}

game_interface& ui() {
    return *installed_interface;
}

void install_interface(game_interface* installed) {
    installed_interface = installed ? installed : &quiet;
}

}  // namespace talvik
