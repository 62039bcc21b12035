/*
 * Applies gains and losses to the player's stamina, grades and skills and to the partner's
 * intimacy, keeping each stored value within its range. Skill changes first pass through the worn
 * charm, whose luck may alter the points and cost it charge. All but stamina answer with a notice
 * of the points.
 */
#include "state/cs_main.h"

namespace talvik {
namespace {

// The luck that acts on each skill.
constexpr int skill_luck[skill::count] = {luck::science, luck::none,    luck::sports,
                                          luck::social,  luck::cooking, luck::none};

item_value& charm() {
    return cs_main::player.equip[outfit::charm];
}

// Good luck adds a point and spares any loss; bad luck turns every result into one.
int with_luck(int amount, int area) {
    constexpr int most = 50;
    const int worn = cs_main::f_check_luck();
    if (area == luck::none || std::abs(worn) != area) return amount;
    // Bad luck turns 3 into 0 and then -1, and -60 into -49 and then -50.
    if (worn < 0) return std::clamp(amount, 1 - most, 0) - 1;
    cs_main::f_spend_luck(cs_main::charm_wear);
    // Good luck turns 3 into 4, -4 into 0, and 60 into 50. The charge is spent even when it only
    // spares a loss.
    return std::clamp(amount, -1, most - 1) + 1;
}

void add_within(int& value, int amount, int most) {
    // The sum is taken in 64 bits, so a large amount cannot overflow before it is clamped.
    value = static_cast<int>(std::clamp<int64_t>(int64_t{value} + amount, 0, most));
}

}  // namespace

void cs_main::f_stamina_effect(int amount) {
    add_within(player.stamina, amount, full_stamina);
}

outcome cs_main::f_grade_effect(int amount) {
    add_within(player.grades[static_cast<size_t>(f_check_weekday() - 1)], amount, 100);
    return outcome{}.raise(std::to_string(amount), "grade");
}

outcome cs_main::f_skill_effect(std::string_view skill_name, float amount) {
    int points = round_to_int(amount);
    // An unknown name gives an index equal to `skill::count`: no record changes, but the notice is
    // still raised.
    const auto index = static_cast<size_t>(std::ranges::find(skill::names, skill_name) - skill::names.begin());
    if (index < skill::count) {
        points = with_luck(points, skill_luck[index]);
        add_within(player.skills[index], points, 999);
    }
    return outcome{}.raise(std::to_string(points), skill_name);
}

outcome cs_main::f_intimacy_effect(float amount) {
    if (player.gfref == girl_slot::none) return outcome::passed();
    const int points = round_to_int(amount);
    gstats& her = partner();
    her.score = std::clamp(her.score + static_cast<float>(points), -999.0f, 9999.0f);
    // The day's tally takes the full points, even where the score itself has reached its limit.
    her.dayscore += static_cast<float>(points);
    return outcome{}.raise(std::to_string(points), "score");
}

int cs_main::f_check_luck(std::string_view kind) {
    const category worn = charm().category();
    if (kind == "category") return static_cast<int>(worn);
    if (!is_any(worn, category::charm, category::day_charm) || charm().quality() == 0) return luck::none;
    // The id ends in 0 for good luck or 1 for bad, and then the area.
    const int ending = parse_int(charm().id().substr(3)).value_or(0);
    const int area = ending % 10;
    // An id of "90313" has the ending 13, so its area is 3 and the result is -3, bad luck in
    // cooking.
    if (ending < 0 || ending >= 20 || area > luck::science) return luck::none;
    return ending < 10 ? area : -area;
}

void cs_main::f_spend_luck(int charge) {
    // A day charm brings luck as well but loses no charge here.
    if (charm().category() != category::charm) return;
    // Once the charge reaches 0, f_check_luck reports no luck for this charm.
    charm() = charm().with(std::max(0, charm().quality() - charge));
}

}  // namespace talvik
