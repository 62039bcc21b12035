// What a night does to the records, apart from all that it shows.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/records.h"

namespace talvik {

// Moves the calendar on, and resets all that lasts for one day.
void begin_next_day();
// The slot of the partner whom the story ends with; `girl_slot::none` for nobody.
int choose_ending_partner(std::span<const gstats> girls);
// Over the days that have classes.
int week_score(const grade_array& grades);
// "expulsion", "eviction", or empty when the story goes on.
std::string_view week_verdict(const pstats& player);
// Of the days that have classes, in the current language.
std::vector<std::string> class_day_names();
// The level that a game in this state goes on in, when it is continued.
std::string_view level_continued_in(const pstats& player);
// "Day 3/8" in the story, "Day 3" in free play, in the current language.
std::string day_text(const pstats& player);
// Out of the pass mark, as the current language writes it: "38/50", "38/50点".
std::string score_text(const grade_array& grades);

}  // namespace talvik
