// A player who listens to her: with the companion's things open, drags onto her hand what she has asked for, and
// reads what she says of it.
#include "platform/core/log.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

bool answers(const item_value& food, std::string_view request) {
    if (!food.is_food()) return false;
    const bool drink = food.category() == category::drink;
    const bool ice_cream = food.listed_in(cs_main::icecream_array);
    if (request == "reqdrink") return drink;
    if (request == "reqicecream") return ice_cream;
    if (request == "reqfood") return !drink && !ice_cream;
    return food.id() == request;
}

// `serve`: the first thing in the bag that answers her request. When she asks for nothing, a drink if she is
// thirstier than she is hungry, else food, and nothing when she needs neither.
void serve(arguments& /*line*/) {
    if (cs_main::player.gfref == girl_slot::none) throw data_error("no companion to serve");
    const gstats& her = cs_main::partner();
    if (her.reqfood.empty() && !cs_main::f_check_hungry(cs_main::peckish)) return;
    const std::string request = !her.reqfood.empty() ? her.reqfood : her.drink < her.food ? "reqdrink" : "reqfood";
    const auto& bag = cs_main::storage.inventory;
    for (size_t slot = 0; slot < bag.size(); ++slot) {
        if (answers(bag[slot], request)) return run_command("drag", arguments{fmt::format("bag{} outfit8", slot)});
    }
    throw data_error(fmt::format("nothing in the bag answers \"{}\"", request));
}

// `dismiss`: reads what she said, if a message is showing, and clicks it away.
void dismiss(arguments& /*line*/) {
    if (cs_main::gui_state == "message") run_command("click", arguments{"gui_mess_back"});
}

const command serving{"serve", serve};
const command dismissing{"dismiss", dismiss};

}  // namespace
}  // namespace talvik::play
