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

// `serve`: the first thing in the bag that answers her request. When she asks for nothing but is getting hungry or
// thirsty, what she lacks more, or else anything to eat; nothing when she wants for nothing.
void serve(arguments& /*line*/) {
    if (cs_main::player.gfref == girl_slot::none) throw data_error("no companion to serve");
    const gstats& her = cs_main::partner();
    // A little above hunger, so that a walk across town does not leave her wanting by the next date.
    constexpr int fed = cs_main::peckish + 10;
    const bool asks = !her.reqfood.empty();
    if (!asks && !cs_main::f_check_hungry(fed)) return;
    const std::string wanted = asks ? her.reqfood : her.drink < her.food ? "reqdrink" : "reqfood";
    const auto& bag = cs_main::storage.inventory;
    const auto give = [](size_t slot) { run_command("drag", arguments{fmt::format("bag{} outfit8", slot)}); };
    for (size_t slot = 0; slot < bag.size(); ++slot) {
        if (answers(bag[slot], wanted)) return give(slot);
    }
    for (size_t slot = 0; !asks && slot < bag.size(); ++slot) {
        if (bag[slot].is_food()) return give(slot);
    }
    throw data_error(fmt::format("nothing in the bag answers \"{}\"", wanted));
}

// `dismiss`: reads what she said, if a message is showing, and clicks it away; a guard's word on the fine is one too.
void dismiss(arguments& /*line*/) {
    if (is_any(cs_main::gui_state, "message", "arrest")) run_command("click", arguments{"gui_mess_back"});
}

const command serving{"serve", serve};
const command dismissing{"dismiss", dismiss};

}  // namespace
}  // namespace talvik::play
