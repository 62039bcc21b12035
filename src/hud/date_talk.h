#pragma once

#include <array>
#include <optional>
#include <string>

#include "state/records.h"

namespace talvik {

// One exchange of a date, in the current language and as it goes with this partner: what she says, the player's two
// answers, and how she takes each. Whatever a file lacks reads as "..." and scores 0.
struct date_talk {
    struct answer {
        std::string text = "...";
        std::string reply = "...";
        std::string emotion = "std";
        int score = 0;
    };

    static constexpr std::string_view food_guess = "xml-favfood";

    // The names of a date's talks, in the order that they are played.
    static word_list plan_date();
    // One of that file's exchanges. Nothing when it has none, or when there is no favourite food to guess.
    static std::optional<date_talk> draw(const std::string& name);

    std::string line = "...";
    std::string emotion = "std";
    bool has_answers = false;
    std::array<answer, 2> answers;
};

}  // namespace talvik
