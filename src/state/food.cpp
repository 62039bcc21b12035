/*
 * Works out what a bite does to the eater, and what the companion makes of it. f_food_effect
 * raises the needs of either eater, then asks f_food_judged whether this bite also earns a
 * reaction. If so, react_to settles her pending request, comments on the food and adds it to what
 * she remembers, returning lines and intimacy changes in one outcome. f_request_food sets the
 * request that a later meal settles.
 */
#include "state/food.h"

#include "platform/core/random.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float request_worth = 3;  // intimacy won or lost over what she asked for

bool is_favourite(const item_value& food) {
    return contains(cs_main::partner().favfood, food.id());
}

bool eaten_lately(const item_value& food) {
    return contains(cs_main::partner().remfood, food.id());
}

// `effect` is "food" or "food/drink", for the whole item at quality 100.
void nourish(auto& person, std::string_view effect, int quality) {
    auto amounts = split(effect, '/');
    // An effect with no slash gets an empty second amount, which counts as 0 and leaves thirst
    // alone.
    amounts.resize(2);
    const auto add = [quality](float& need, const std::string& amount) {
        const auto whole = static_cast<float>(parse_int(trim(amount)).value_or(0));
        // One bite gives a third of the whole effect, scaled by quality: an amount of 30 at
        // quality 50 adds 30 / 3 * 50 / 100 = 5.
        need = std::clamp(need + whole / whole_portions * static_cast<float>(quality) / 100, -50.0f, 150.0f);
    };
    add(person.food, amounts[0]);
    add(person.drink, amounts[1]);
}

// The kind of request that this food would answer.
std::string_view request_kind(const item_value& food) {
    if (food.category() == category::drink) return "reqdrink";
    return food.listed_in(cs_main::icecream_array) ? "reqicecream" : "reqfood";
}

void disappoint(outcome& result, std::string_view key, std::string_view option, float intimacy_lost) {
    result.say(key, option);
    result.merge(cs_main::f_intimacy_effect(-intimacy_lost));
}

// A request is either one of three kinds or the id of one item. An id has to match exactly, and a
// miss names the item she wanted.
void answer_request(outcome& result, const std::string& request, const item_value& food, const std::string& name) {
    if (!is_any(request, "reqdrink", "reqicecream", "reqfood")) {
        if (request == food.id()) return void(result.merge(cs_main::f_intimacy_effect(request_worth)));
        return disappoint(result, "reqfoodfail1", cs_main::f_item_name(request), request_worth);
    }
    // Disliked food is left to comment_on, which takes the intimacy for it; charging here as well
    // would punish one meal twice.
    if (!is_favourite(food)) return;
    if (request != request_kind(food)) return disappoint(result, "reqfoodfail", {}, request_worth);
    if (request == "reqfood" && eaten_lately(food)) return void(result.say("atealready", name));
    result.merge(cs_main::f_intimacy_effect(request_worth));
}

void comment_on(outcome& result, const item_value& food, const std::string& name, bool at_a_desk) {
    constexpr int well_made = 70;  // quality
    // Spoilage is tested first, so a spoiled item costs no intimacy here even when she also
    // dislikes it.
    if (food.quality() < spoiled) return void(result.say("dinnerbad"));
    if (!is_favourite(food)) {
        return eaten_lately(food) ? disappoint(result, "fooddislike2", name, 5)
                                  : disappoint(result, "fooddislike", name, 3);
    }
    const bool home_cooked = food.category() == category::dish && !at_a_desk;
    if (home_cooked && random_int(0, 2) == 1) result.say(food.quality() < well_made ? "dinneraverage" : "dinnergood");
}

outcome react_to(const item_value& food, const std::string& name, bool at_a_desk) {
    constexpr size_t remembered = 5;
    outcome result;
    gstats& her = cs_main::partner();
    // The exchange empties the request before it is answered, so whatever the result, one request
    // is settled once.
    if (!her.reqfood.empty()) answer_request(result, std::exchange(her.reqfood, {}), food, name);
    comment_on(result, food, name, at_a_desk);
    // Must follow the two calls above: recorded earlier, this food would count as eaten lately,
    // and a first disliked meal would cost 5 instead of 3.
    her.remfood.push_back(food.id());
    while (her.remfood.size() > remembered) her.remfood.erase(her.remfood.begin());
    return result;
}

const std::string& name_of_food(const item_value& food) {
    return localized(cs_main::xml_food.find(food.id()), "name").text;
}

}  // namespace

outcome cs_main::f_food_effect(item_value food, eater target, bool at_a_desk) {
    const bool hers = target == eater::companion;
    if (const xml_element& effect = xml_food.find(food.id())["effect"]) {
        hers ? nourish(partner(), effect.text, food.quality()) : nourish(player, effect.text, food.quality());
    }
    if (f_food_judged(food, target)) return react_to(food, name_of_food(food), at_a_desk);
    return {};
}

bool cs_main::f_food_judged(const item_value& food, eater target) {
    // She makes up her mind once for each item, at its second bite.
    const bool second_bite = portions_left(food) == whole_portions - 1;
    return target == eater::companion && second_bite && !name_of_food(food).empty();
}

void cs_main::f_request_food() {
    gstats& her = partner();
    const bool thirsty = her.drink < her.food;
    if (player.mode == game_mode::story || her.score > well_known) {
        // Equal needs count as hunger, not thirst. With food 45 and drink 50 she asks for ice
        // cream; with food 30 and drink 50, for food.
        her.reqfood = thirsty ? "reqdrink" : her.food > 40 ? "reqicecream" : "reqfood";
        return;
    }
    word_list wishes = her.favfood;
    std::erase_if(wishes, [&](const item_value& food) { return (food.category() == category::drink) != thirsty; });
    // Keeps the pick below from facing an empty list when none of her favourites suits the need.
    if (wishes.empty()) wishes.emplace_back(thirsty ? "30001" : "31001");
    her.reqfood = random_pick(wishes);
}

bool cs_main::f_check_hungry(int level) {
    return std::min(partner().food, partner().drink) < static_cast<float>(level);
}

}  // namespace talvik
