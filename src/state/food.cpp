#include "appearance/cs_customize.h"
#include "avatar/character/meals.h"
#include "hud/cs_message.h"
#include "platform/core/random.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/shortcuts.h"
#include "world/cs_weather.h"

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
    amounts.resize(2);
    const auto add = [quality](float& need, const std::string& amount) {
        const auto whole = static_cast<float>(parse_int(trim(amount)).value_or(0));
        need = std::clamp(need + whole / whole_portions * static_cast<float>(quality) / 100, -50.0f, 150.0f);
    };
    add(person.food, amounts[0]);
    add(person.drink, amounts[1]);
}

void wince() {
    const auto face = cs_main::obj_chara.get<cs_customize>();
    if (!face) return;
    face->f_emotion("shock");
    face->f_reset_emotion(600);
}

// The kind of request that this food would answer.
std::string_view request_kind(const item_value& food) {
    if (food.category() == category::drink) return "reqdrink";
    return food.listed_in(cs_main::icecream_array) ? "reqicecream" : "reqfood";
}

void disappoint(std::string_view key, cs_message::option_word option, float intimacy_lost) {
    cs_message::f_gui_message(key, option);
    cs_main::f_intimacy_effect(-intimacy_lost);
}

void answer_request(const std::string& request, const item_value& food, const std::string& name) {
    if (!is_any(request, "reqdrink", "reqicecream", "reqfood")) {
        if (request == food.id()) return cs_main::f_intimacy_effect(request_worth);
        return disappoint("reqfoodfail1", cs_main::f_item_name(request), request_worth);
    }
    if (!is_favourite(food)) return;
    if (request != request_kind(food)) return disappoint("reqfoodfail", {}, request_worth);
    if (request == "reqfood" && eaten_lately(food)) return cs_message::f_gui_message("atealready", name);
    cs_main::f_intimacy_effect(request_worth);
}

void comment_on(const item_value& food, const std::string& name) {
    constexpr int well_made = 70;  // quality
    if (food.quality() < spoiled) return cs_message::f_gui_message("dinnerbad");
    if (!is_favourite(food)) {
        return eaten_lately(food) ? disappoint("fooddislike2", name, 5) : disappoint("fooddislike", name, 3);
    }
    const bool home_cooked = food.category() == category::dish && cs_main::bench_spot.name() != "trigger_2desk";
    if (home_cooked && random_int(0, 2) == 1) {
        cs_message::f_gui_message(food.quality() < well_made ? "dinneraverage" : "dinnergood");
    }
}

void react_to(const item_value& food, const std::string& name) {
    constexpr size_t remembered = 5;
    gstats& her = cs_main::partner();
    if (!her.reqfood.empty()) answer_request(std::exchange(her.reqfood, {}), food, name);
    comment_on(food, name);
    her.remfood.push_back(food.id());
    while (her.remfood.size() > remembered) her.remfood.erase(her.remfood.begin());
}

}  // namespace

void cs_main::f_food_effect(item_value food, eater target) {
    const bool hers = target == eater::companion;
    const xml_element& entry = xml_food.find(food.id());
    if (const xml_element& effect = entry["effect"]) {
        hers ? nourish(partner(), effect.text, food.quality()) : nourish(player, effect.text, food.quality());
        if (hers && gui_state == "stats_chara") f_chara_stats();
        if (!hers && gui_state == "stats_player") f_player_stats();
    }
    // She makes up her mind once for each item, at its second bite.
    const std::string& name = localized(entry, "name").text;
    if (hers && !name.empty() && portions_left(food) == whole_portions - 1) return react_to(food, name);
    if (tastes_awful(food)) wince();
}

void cs_main::f_request_food() {
    gstats& her = partner();
    const bool thirsty = her.drink < her.food;
    if (player.mode == game_mode::story || her.score > well_known) {
        her.reqfood = thirsty ? "reqdrink" : her.food > 40 ? "reqicecream" : "reqfood";
        return;
    }
    word_list wishes = her.favfood;
    std::erase_if(wishes, [&](const item_value& food) { return (food.category() == category::drink) != thirsty; });
    if (wishes.empty()) wishes.emplace_back(thirsty ? "30001" : "31001");
    her.reqfood = random_pick(wishes);
}

bool cs_main::f_check_hungry(int level) {
    return std::min(partner().food, partner().drink) < static_cast<float>(level);
}

bool cs_main::f_check_wet() {
    if (companion_present()) {
        return held_prop(obj_chara).name() != "obj_umbrella" && cs_weather::f_pos_wet(obj_chara.position());
    }
    const object pillow = player.gfref == girl_slot::pillow ? find_object("pf_pillow") : object{};
    return pillow && cs_weather::f_pos_wet(pillow.position());
}

}  // namespace talvik
