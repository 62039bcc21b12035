/*
 * Puts the shared game state back to the start of a story. f_newgame_reset swaps in a fresh player
 * and storage, has the girls' records cleared, and resets the lunch, the goods for sale and the
 * counters.
 */
#include "platform/core/random.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// The name, the face and the needs carry over from the last game.
pstats new_player(const pstats& last) {
    constexpr cs_main::table<3> shirts{"60005", "60006", "60004"};
    pstats fresh;
    fresh.pname = last.pname;
    fresh.mouth = last.mouth;
    fresh.emotion = last.emotion;
    fresh.food = last.food;
    fresh.drink = last.drink;

    fresh.mode = game_mode::story;
    fresh.gfref = girl_slot::none;
    fresh.pillow = first_pillow;
    fresh.hair = "long";
    fresh.ecolor = "blue";
    fresh.timecount = cs_main::morning;
    // In the order of the outfit places, where "0" leaves the tights empty and the sixth is a
    // shirt picked at random.
    fresh.equip = {"11001", "10001", "0", "72007", "80002", random_pick(shirts)};
    for (const item_value& worn : fresh.equip) {
        // Empty places are skipped, so "0" never enters the list as an item.
        if (worn) fresh.exp1.push_back(worn.id());
    }
    return fresh;
}

cstored new_storage() {
    constexpr size_t still_to_buy[] = {9, 11};  // places in the house
    cstored fresh;
    fresh.inventory = {"99801", "99802", "99803", "90008", "94003"};
    // Empties these two places, whatever a fresh record puts there.
    for (const size_t place : still_to_buy) fresh.house[place].clear();
    return fresh;
}

}  // namespace

void cs_main::f_racks_clear() {
    storage.racks.fill({});
}

void cs_main::f_newgame_reset() {
    // The new record is complete before it is assigned, so the old values can still be read while
    // it is built.
    player = new_player(player);
    f_build_rbook();
    f_girls_clear();
    storage = new_storage();
    lunch_array.fill({});
    sell_array.fill({});

    kiss_counter = 0;
    girls_count = 0;
    vr = event_game::none;
}

}  // namespace talvik
