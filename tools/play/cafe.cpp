// `serve_order`: works the cafe's kitchen for a guest who waits for her order, as a player at the job would:
// finds in the stores what the dish's recipe asks for and buys it, cooks it for its time, and carries it to her table.
// Whatever the day's draw puts on the tables, a script can then earn a guest's pay.
#include <fmt/format.h>

#include <limits>

#include "platform/core/text.h"
#include "platform/scene/component.h"
#include "platform/scene/query.h"
#include "play/queries.h"
#include "play/script.h"
#include "state/cs_main.h"
#include "world/cs_screen.h"

namespace talvik::play {
namespace {

constexpr std::string_view stores[] = {"trigger_cafe_fridge", "trigger_cafe_greens", "trigger_cafe_pantry"};
constexpr int kitchen_places = 4;
constexpr int frames_per_minute = 72;  // of a cooker's timer: 60 physics steps of 0.02 s
constexpr int cooking_slack = 600;     // frames

// One line, as a script would have it.
void run(const std::string& line) {
    const size_t blank = line.find(' ');
    run_command(line.substr(0, blank),
                arguments{blank == std::string::npos ? std::string_view{} : std::string_view{line}.substr(blank + 1)});
}

// A guest's word, said while the player works, is clicked away first, as a player would.
void press_use() {
    run("wait 12");
    run("dismiss");
    run("until @gui_ml.active true");
    run("click gui_ml");
}

void leave_screen() {
    run("wait 30");
    run("key escape");
    run("until gui_state \"none\"");
    run("wait 30");
}

// The place in the bag of the first thing of that id, if any.
std::optional<int> in_bag(std::string_view id) {
    const json inventory = look_up("storage.inventory");
    const std::vector<json>& bag = inventory.items();
    for (int place = 0; place < std::ssize(bag); ++place) {
        if (bag[static_cast<size_t>(place)].as_text().starts_with(id)) return place;
    }
    return std::nullopt;
}

// The table of a guest who waits for what she ordered, at `only` when it is given; until one has ordered, a while at
// most.
std::pair<object, std::string> waiting_guest(object only) {
    constexpr int longest_wait = 3600;  // frames
    std::pair<object, std::string> found;
    const auto ordered = [&] {
        for_each_live<cs_screen>([&](const cs_screen& screen) {
            const object table = screen.self().parent();
            if (only && table != only) return;
            if (!found.first && screen.order_id != "0" && screen.customer_ref != cs_main::obj_player)
                found = {table, screen.order_id};
        });
        return static_cast<bool>(found.first);
    };
    if (!advance_until(ordered, longest_wait)) throw data_error("no guest has ordered");
    return found;
}

void buy(std::vector<std::string> wanted) {
    for (const std::string_view store : stores) {
        if (wanted.empty()) return;
        run(fmt::format("walk {}", store));
        press_use();
        run("until gui_state \"shop\"");
        run("wait 10");
        std::erase_if(wanted, [](const std::string& id) {
            const object button = find_anywhere(fmt::format("shop{}/gui_btn_gen", id));
            if (!button || !button.active()) return false;
            run(fmt::format("click shop{}/gui_btn_gen", id));
            return true;
        });
        leave_screen();
    }
    if (!wanted.empty()) throw data_error(fmt::format("no store of the kitchen keeps {}", wanted.front()));
}

// What the kitchen's place holds now.
std::string in_kitchen(int place) {
    const json kitchen = look_up("cafecook_array");
    const std::vector<json>& held = kitchen.items();
    return place < std::ssize(held) ? held[static_cast<size_t>(place)].as_text() : std::string{};
}

bool kept_in_kitchen(std::string_view id) {
    for (int place = 0; place < kitchen_places; ++place) {
        if (in_kitchen(place).starts_with(id)) return true;
    }
    return false;
}

const xml_element& recipe_of(std::string_view dish) {
    const xml_element& recipe = cs_main::xml_recipes.find(dish);
    if (!recipe) throw data_error(fmt::format("{} has no recipe", dish));
    return recipe;
}

// The quickest dish of the menu that is not the one she ordered.
std::string other_dish(std::string_view ordered) {
    std::string quickest;
    int shortest = std::numeric_limits<int>::max();
    for (const std::string& entry : cs_main::recipescafe) {
        const std::string dish = entry.substr(0, 5);
        const int minutes = parse_int(recipe_of(dish)["time"].text).value_or(0);
        if (dish != ordered && minutes < shortest) {
            quickest = dish;
            shortest = minutes;
        }
    }
    if (quickest.empty()) throw data_error("the menu has nothing else");
    return quickest;
}

// With `wrong`, the quickest other dish of the menu is cooked and served in place of what she ordered. With a table,
// the guest who orders there is served, and no other.
void serve(arguments& line) {
    if (cs_main::vr != event_game::cafe_job) throw data_error("nobody is at work in the cafe");
    const bool wrong = line.take("wrong");
    const std::string named = line.empty() ? std::string{} : line.word();
    const object only = named.empty() ? object{} : find_anywhere(named);
    if (!line.empty() || (!named.empty() && !only.child("obj_screen"))) {
        throw data_error(
            fmt::format("serve_order takes \"wrong\" and a table, not {}", line.empty() ? named : line.rest()));
    }
    const auto [table, ordered] = waiting_guest(only);
    const std::string dish = wrong ? other_dish(ordered) : ordered;
    const xml_element& recipe = recipe_of(dish);
    std::vector<std::string> needs, missing;
    for (const xml_element& need : recipe.children) {
        if (need.name != "req") continue;
        needs.push_back(need.text);
        // The cookware of the last dish, and what was left of its food, stay in the kitchen.
        if (!in_bag(need.text) && !kept_in_kitchen(need.text)) missing.push_back(need.text);
    }
    if (std::ssize(needs) > kitchen_places) throw data_error(fmt::format("{} needs too much for the kitchen", dish));
    buy(missing);

    run("walk trigger_cook");
    press_use();
    run("until gui_state \"cafecook\"");
    // What the kitchen kept that this dish does not take at its place goes back into the bag first.
    for (int place = 0; place < kitchen_places; ++place) {
        const std::string kept = in_kitchen(place);
        const bool wanted = place < std::ssize(needs) && kept.starts_with(needs[static_cast<size_t>(place)]);
        if (kept.empty() || kept == "0" || wanted) continue;
        const std::optional<int> free = in_bag("0");
        if (!free) throw data_error("the bag is full");
        run(fmt::format("drag cafe_kitchen{} bag{}", place, *free));
    }
    for (int place = 0; place < std::ssize(needs); ++place) {
        const std::string& need = needs[static_cast<size_t>(place)];
        if (in_kitchen(place).starts_with(need)) continue;
        const std::optional<int> from = in_bag(need);
        if (!from) throw data_error(fmt::format("{} is not in the bag", need));
        run(fmt::format("drag bag{} cafe_kitchen{}", *from, place));
    }
    const int minutes = parse_int(recipe["time"].text).value_or(0);
    if (minutes > 0) {
        run("press btn_more");
        run(fmt::format("until @gui_cook_btn.cook_timer {}", minutes));
        run("release");
    }
    run("click btn_start");

    // The dish comes out at one of the cooker's places.
    int place = -1;
    const auto cooked = [&] {
        const json cooker = look_up("cafecook_array");
        const std::vector<json>& made = cooker.items();
        for (int each = 0; each < std::ssize(made); ++each) {
            if (made[static_cast<size_t>(each)].as_text().starts_with(dish)) place = each;
        }
        return place >= 0;
    };
    if (!advance_until(cooked, minutes * frames_per_minute + cooking_slack))
        throw data_error(fmt::format("{} did not come out of the kitchen", dish));
    run(fmt::format("walk obj_cafe_cooker/obj_spawn_top{}/obj_spawned/pf_item_obtain", place));
    run("wait 30");
    press_use();
    if (!look_up("player.equip[8]").as_text().starts_with(dish))
        throw data_error(fmt::format("{} is not in the hand", dish));
    run(fmt::format("walk {}/trigger_2desk", table.name()));
    press_use();
}

const command serving{"serve_order", serve};

}  // namespace
}  // namespace talvik::play
