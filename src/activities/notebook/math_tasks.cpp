/*
 * Makes the sums of a math test from a table of plans, one plan for each sum and in the order of
 * the test. `make_math_tasks` draws a plan's numbers, hands the same numbers to its `text` and
 * `answer` functions, and passes the answer to `wrong_answers` for the other choices. Nothing is
 * kept here between calls, but the draws come from a shared random source, so adding or dropping
 * one changes those that follow. The table has twenty rows, matching `cs_book::tasks_per_test`.
 */
#include "activities/notebook/math_tasks.h"

#include <algorithm>

#include "platform/core/random.h"

namespace talvik {
namespace {

struct range {
    int low, top;  // the top is never drawn
};

using numbers = std::array<int, 3>;

// The numbers are drawn in order, A, B and then C when the task has one.
struct task_plan {
    // A drawn slot needs `low` below `top`. Slots used as divisors start at 1 or higher, so no sum
    // divides by 0.
    std::array<range, 3> ranges;
    // Slots from this index on are never drawn and stay 0, so neither function may rely on them.
    int drawn;
    // Divisions come out whole because the dividend is made here as a product: 3 and 4 give
    // "12/3=", with 4 as the answer.
    std::string (*text)(const numbers& n);
    // Must solve the sum exactly as `text` writes it. The plan with "/2" doubles two of its
    // numbers, so nothing is left over: 3, 4 and 2 are written "6*(4+4)/2=" and solved as 3 * (4 +
    // 2 * 2) = 24.
    int (*answer)(const numbers& n);
};

std::string s(int number) {
    return std::to_string(number);
}

constexpr range none{0, 0};

// clang-format off
const task_plan plans[] = {
    {{{{1, 50}, {10, 50}, none}}, 2, [](const numbers& n) { return s(n[0]) + "+" + s(n[1]) + "="; },
     [](const numbers& n) { return n[0] + n[1]; }},
    {{{{10, 50}, {1, 50}, none}}, 2, [](const numbers& n) { return s(n[0]) + "-" + s(n[1]) + "="; },
     [](const numbers& n) { return n[0] - n[1]; }},
    {{{{2, 12}, {2, 12}, none}}, 2, [](const numbers& n) { return s(n[0]) + "*" + s(n[1]) + "="; },
     [](const numbers& n) { return n[0] * n[1]; }},
    {{{{1, 11}, {2, 11}, none}}, 2, [](const numbers& n) { return s(n[0] * n[1]) + "/" + s(n[0]) + "="; },
     [](const numbers& n) { return n[1]; }},
    {{{{1, 25}, {1, 25}, {1, 25}}}, 3, [](const numbers& n) { return s(n[0]) + "+" + s(n[1]) + "+" + s(n[2]) + "="; },
     [](const numbers& n) { return n[0] + n[1] + n[2]; }},
    {{{{1, 50}, {1, 50}, {1, 50}}}, 3, [](const numbers& n) { return s(n[0]) + "+" + s(n[1]) + "-" + s(n[2]) + "="; },
     [](const numbers& n) { return n[0] + n[1] - n[2]; }},
    {{{{1, 10}, {1, 10}, {1, 10}}}, 3, [](const numbers& n) { return "(" + s(n[0]) + "+" + s(n[1]) + ")*" + s(n[2]) + "="; },
     [](const numbers& n) { return (n[0] + n[1]) * n[2]; }},
    {{{{1, 10}, {1, 10}, {1, 10}}}, 3, [](const numbers& n) { return s(n[0]) + "+" + s(n[1]) + "*" + s(n[2]) + "="; },
     [](const numbers& n) { return n[0] + n[1] * n[2]; }},
    {{{{100, 999}, {100, 999}, none}}, 2, [](const numbers& n) { return s(n[0]) + "+" + s(n[1]) + "="; },
     [](const numbers& n) { return n[0] + n[1]; }},
    {{{{100, 999}, {100, 999}, none}}, 2, [](const numbers& n) { return s(n[0]) + "-" + s(n[1]) + "="; },
     [](const numbers& n) { return n[0] - n[1]; }},
    {{{{1, 5}, {1, 10}, {1, 5}}}, 3, [](const numbers& n) { return s(2 * n[0]) + "*(" + s(n[1]) + "+" + s(2 * n[2]) + ")/2="; },
     [](const numbers& n) { return n[0] * (n[1] + 2 * n[2]); }},
    {{{{1, 10}, {1, 10}, none}}, 2, [](const numbers& n) { return "__*" + s(n[0]) + "=" + s(n[1] * n[0]); },
     [](const numbers& n) { return n[1]; }},
    {{{{1, 10}, {1, 10}, none}}, 2, [](const numbers& n) { return "__ /" + s(n[0]) + "=" + s(n[1]); },
     [](const numbers& n) { return n[0] * n[1]; }},
    {{{{1, 25}, {1, 25}, {1, 25}}}, 3, [](const numbers& n) { return s(n[0]) + "+__+" + s(n[1]) + "=" + s(n[0] + n[1] + n[2]); },
     [](const numbers& n) { return n[2]; }},
    {{{{1, 25}, {1, 25}, {-25, 25}}}, 3, [](const numbers& n) { return "__+" + s(n[0]) + "+" + s(n[1]) + "=" + s(n[0] + n[1] + n[2]); },
     [](const numbers& n) { return n[2]; }},
    {{{{1, 50}, {1, 25}, {1, 25}}}, 3, [](const numbers& n) { return s(n[0]) + "-" + s(n[1]) + "=__+" + s(n[2]); },
     [](const numbers& n) { return n[0] - n[1] - n[2]; }},
    {{{{1, 50}, {1, 25}, {1, 25}}}, 3, [](const numbers& n) { return s(n[0]) + "-__=" + s(n[1]) + "+" + s(n[2]); },
     [](const numbers& n) { return n[0] - n[1] - n[2]; }},
    {{{{1, 10}, {-10, 10}, {1, 10}}}, 3, [](const numbers& n) { return s(n[0]) + "+__=" + s(n[1]) + "*" + s(n[2]); },
     [](const numbers& n) { return n[1] * n[2] - n[0]; }},
    {{{{1, 10}, {11, 25}, none}}, 2, [](const numbers& n) { return s(n[0] * n[1]) + "/__=" + s(n[0]); },
     [](const numbers& n) { return n[1]; }},
    {{{{1, 10}, {11, 25}, none}}, 2, [](const numbers& n) { return s(n[0]) + "*__=" + s(n[0] * n[1]); },
     [](const numbers& n) { return n[1]; }},
};
// clang-format on

}  // namespace

// Each is drawn as before and then moved up past every value already taken, so that the four choices a player
// sees are always four different numbers.
std::array<int, 4> wrong_answers(int answer) {
    std::array<int, 4> wrong{};
    // Only the places before `index` count as taken, since the rest still hold their starting 0.
    // With answer 12, and 11 and 13 already placed, a third draw of 11 moves past 11, 12 and 13 to
    // 14.
    const auto settle = [&](int index, int value) {
        const auto taken = [&](int candidate) {
            return candidate == answer ||
                   std::ranges::find(wrong.begin(), wrong.begin() + index, candidate) != wrong.begin() + index;
        };
        while (taken(value)) ++value;
        wrong[static_cast<size_t>(index)] = value;
    };
    settle(0, random_int(0, 2 * answer));
    // Built on the settled first value, as the fourth is on the third, so the calls must keep this
    // order.
    settle(1, wrong[0] + random_int(2, 10));
    // For an answer of 12 this draws from 2 to 21, as the top is left out.
    settle(2, random_int(answer - 10, answer + 10));
    settle(3, wrong[2] + random_int(1, 5));
    return wrong;
}

std::vector<math_task> make_math_tasks() {
    std::vector<math_task> tasks;
    for (const task_plan& plan : plans) {
        numbers drawn{};
        for (int i = 0; i < plan.drawn; ++i) {
            const range r = plan.ranges[static_cast<size_t>(i)];
            drawn[static_cast<size_t>(i)] = random_int(r.low, r.top);
        }
        const int answer = plan.answer(drawn);
        tasks.push_back({plan.text(drawn), answer, wrong_answers(answer)});
    }
    return tasks;
}

}  // namespace talvik
