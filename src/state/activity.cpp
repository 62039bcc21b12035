/*
 * Collects the declared activities in one list and answers questions about them by searching it
 * from the front. The declarers fill the list during static initialisation. The look-ups hand out
 * pointers into it, which another declaration could leave dangling, so they belong after that.
 */
#include "state/activity.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace talvik {
namespace {

// Filled before main, from each declaration's own file.
std::vector<activity>& declared() {
    // Made on first use, because the order in which files initialise their statics is not fixed.
    static std::vector<activity> all;
    return all;
}

template <class Value>
const Value* find_in(auto member, auto matches) {
    // The first match wins, and the order of the files is not fixed, so a kind or key declared
    // twice would have no settled owner.
    for (const activity& each : declared()) {
        for (const Value& entry : each.*member) {
            if (matches(entry)) return &entry;
        }
    }
    return nullptr;
}

}  // namespace

activity_declarer::activity_declarer(std::string_view name, void (*declare)(activity&)) {
    activity& added = declared().emplace_back();
    added.name = name;
    declare(added);
}

std::span<const activity> activities() {
    return declared();
}

const activity* activity_of_screen(std::string_view state) {
    const auto found = std::ranges::find_if(
        declared(), [&](const activity& each) { return std::ranges::find(each.screens, state) != each.screens.end(); });
    return found != declared().end() ? &*found : nullptr;
}

const activity* activity_of_event(event_game game) {
    // Activities without an event game hold `none` too, so the search would give the first of
    // those.
    if (game == event_game::none) return nullptr;
    const auto found = std::ranges::find(declared(), game, &activity::event);
    return found != declared().end() ? &*found : nullptr;
}

const activity::use* use_of(std::string_view kind) {
    return find_in<activity::use>(&activity::uses, [&](const activity::use& use) { return use.kind == kind; });
}

const activity::confirmation* confirmation_of(std::string_view key) {
    return find_in<activity::confirmation>(&activity::confirmations,
                                           [&](const activity::confirmation& each) { return each.key == key; });
}

const activity::offer* offer_of(std::string_view action) {
    return find_in<activity::offer>(&activity::offers,
                                    [&](const activity::offer& each) { return each.action == action; });
}

bool open_activity(std::string_view name) {
    const auto found = std::ranges::find(declared(), name, &activity::name);
    if (found == declared().end() || !found->open) return false;
    found->open();
    return true;
}

bool input_is_free(std::string_view state) {
    if (state == "none") return true;
    const activity* owner = activity_of_screen(state);
    // A state that no activity declares counts as taken.
    return owner && !owner->owns_input;
}

}  // namespace talvik
