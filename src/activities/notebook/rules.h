// What the notebook decides without its panel: scores, captions and the soundness of its content.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/xml.h"
#include "state/item_value.h"

namespace talvik::notebook {

inline constexpr int kanji_per_group = 20;
inline constexpr int most_kanji_groups = 32;  // as many as the index can page through comfortably
inline constexpr int money_effect = 999;      // a survey answer's effect that gives money instead of a skill
inline constexpr int survey_money = 5000;     // given by such an answer
inline constexpr int survey_skill = 10;       // points that any other answer gives its skill

struct test_count {
    int answered = 0, correct = 0;
};
test_count count_answers(std::span<const int> chosen, std::span<const int> correct);

// The held item with what the player wrote as its caption, keeping its quality and count: a slash would start a new
// field, and brackets would read as a text's markup, so neither survives.
item_value with_caption(const item_value& held, std::string_view typed);

// Five digits, as an item's id is: only such a text is made into the name of a picture.
bool is_item_id(std::string_view id);

// Whole groups of twenty in a kanji catalogue of `items` entries.
int kanji_groups(int items);

// What is wrong with a kanji catalogue: each fault with the line of its entry.
std::vector<std::string> kanji_faults(const catalogue& kanji);
// What is wrong with the survey's pages "survey1" to "survey6" in the system texts.
std::vector<std::string> survey_faults(const catalogue& system);

}  // namespace talvik::notebook
