#include "flow/day_rules.h"

#include <numeric>

#include "flow/cs_loader.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int daily_rise = 2;  // of each skill that a student asks of a date

constexpr int daily_spoilage = 30;  // of quality
constexpr int worst_quality = 10, best_quality = 100;
constexpr std::string_view fridge_ids = "9430";

// For the day before `weekday`. One student shines twice a week, and one is good all through it.
int draw_grade(int slot, int weekday) {
    constexpr int spread = 20;
    const int lowest = slot == 2 && is_any(weekday, 4, 7) ? 30 : slot == 1 ? 15 : 5;
    return random_int(lowest, lowest + spread);
}

void rest(gstats& girl, int slot, int weekday) {
    girl.dayscore = 0;
    girl.kissready = 0;
    girl.food /= 2;
    girl.drink /= 2;
    if (weekday == 1) {
        girl.grades = {};
    } else {
        girl.grades[weekday - 2] = draw_grade(slot, weekday);
    }
    if (is_any(slot, girl_slot::pillow, girl_slot::created)) return;
    girl.equip = girl.bequip;
    for (int& needed : girl.skillreq) {
        if (needed > 0) needed += daily_rise;
    }
}

void spoil(item_value& item) {
    using enum category;
    if (!is_any(item.category(), drink, snack, ingredient, vegetable, pantry, dish)) return;
    const int quality = std::clamp(item.quality() - daily_spoilage, worst_quality, best_quality);
    item = item.with(quality, item.count(item.category() == pantry ? cs_main::pantry_portions : 3));
}

}  // namespace

void begin_next_day() {
    pstats& player = cs_main::player;
    ++player.daycount;
    const int weekday = cs_main::f_check_weekday();
    cs_main::f_stamina_effect(cs_main::full_stamina);
    for (int slot = 0; slot < girl_slot::count; ++slot) rest(cs_main::girls[slot], slot, weekday);
    if (player.mode == game_mode::story && player.gfref != girl_slot::pillow) player.gfref = girl_slot::none;
    player.limits = {};
    player.released.clear();
    // A kiss left waiting at the end of a day is not owed the next morning: the window opens again only from that
    // day's own intimacy.
    cs_main::kiss_counter = 0;
    if (player.equip[outfit::charm].category() == category::day_charm) player.equip[outfit::charm].clear();
    if (weekday == 1) player.grades = {};
}

void cs_loader::f_food_corrupt(std::span<item_value> items, int array_id) {
    // A fridge keeps all but what stands on top of it.
    const bool chilled = array_id >= 0 && cs_main::storage.house[array_id].text().starts_with(fridge_ids);
    std::ranges::for_each(chilled ? items.first(1) : items, spoil);
}

int choose_ending_partner(std::span<const gstats> girls) {
    const auto best = std::ranges::max_element(girls, {}, &gstats::score);
    const int slot = static_cast<int>(best - girls.begin());
    return best->score < cs_main::ending_intimacy || slot == girl_slot::created ? girl_slot::none : slot;
}

int week_score(const grade_array& grades) {
    return std::accumulate(grades.begin(), grades.begin() + cs_loader::class_days, 0);
}

std::string_view week_verdict(const pstats& player) {
    if (week_score(player.grades) < cs_loader::pass_mark) return "expulsion";
    return player.rent > 0 ? "eviction" : "";
}

std::vector<std::string> class_day_names() {
    std::vector<std::string> names = localized_texts(cs_main::xml_system.find("weekday"), "text", 7);
    names.resize(cs_loader::class_days);
    return names;
}

std::string_view level_continued_in(const pstats& player) {
    // The story's last day with the one she won goes on at the college, where it ends; any other day at home.
    const bool awaited =
        player.mode == game_mode::story && player.daycount == journey::story_days && player.gfref != girl_slot::none;
    return awaited ? level_name::college : level_name::home;
}

std::string day_text(const pstats& player) {
    std::string day = replace_all(system_text("day"), "[[]]", std::to_string(player.daycount));
    if (player.mode == game_mode::story) day += fmt::format("/{}", journey::story_days);
    return day;
}

std::string score_text(const grade_array& grades) {
    return replace_all(system_text("weekscore"), "[[]]",
                       fmt::format("{}/{}", week_score(grades), cs_loader::pass_mark));
}

}  // namespace talvik
