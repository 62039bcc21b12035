// The twenty sums of a math test, each with its right answer and four wrong ones, drawn from the game's random source.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace talvik {

struct math_task {
    std::string text;  // as written on the page: "12+30="
    int answer = 0;
    std::array<int, 4> wrong{};  // offered at choice positions 1 to 4, all different and none of them the answer
};

// Four wrong answers near `answer`.
std::array<int, 4> wrong_answers(int answer);
// In their fixed order, from easy sums to finding the missing number.
std::vector<math_task> make_math_tasks();

}  // namespace talvik
