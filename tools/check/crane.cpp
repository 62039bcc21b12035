// A crane game reaches only its first toys, so a machine that holds more has toys that can never be won.
#include "check/check.h"
#include "minigames/crane/cs_ufo.h"
#include "platform/core/log.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/storage/assets.h"

namespace talvik::check {
namespace {

void check_cranes() {
    for (const std::string& name : list_assets("levels/", json_file::ending)) {
        const object level = inspect_asset(name);
        for (const ref<cs_ufo>& machine : level.get_all_in_children<cs_ufo>()) {
            if (std::ssize(machine->toy_array) > cs_ufo::most_toys)
                log_warning("{}: {} holds {} toys, more than the {} that a crane game shows", name,
                            machine->self().name(), machine->toy_array.size(), cs_ufo::most_toys);
        }
        level.destroy();
        reset_scene();
    }
}

const rule cranes{"cranes", check_cranes};

}  // namespace
}  // namespace talvik::check
