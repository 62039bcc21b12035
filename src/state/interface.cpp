#include "state/interface.h"

namespace talvik {
namespace {

quiet_interface quiet;
game_interface* installed_interface = &quiet;

}  // namespace

bool game_interface::show(const outcome& result) {
    if (!result) {
        say(result.refusal(), result.option().empty() ? option_word{} : option_word{result.option()});
        return false;
    }
    for (const notice& raised : result.notices()) notify(raised);
    return true;
}

game_interface& ui() {
    return *installed_interface;
}

void install_interface(game_interface* installed) {
    installed_interface = installed ? installed : &quiet;
}

}  // namespace talvik
