/*
 * Judges attempts at one small recipe by dish, quality and change of skill, then checks what
 * cooking leaves of its ingredients.
 */
#include "activities/recipes.h"

#include <gmock/gmock.h>

#include "state/records.h"

namespace talvik {
namespace {

TEST(recipes, quality_follows_ingredients_extras_and_timing) {
    const auto book = catalogue::decode(R"(<index><item><uid>33005</uid><time>20</time>
        <req>99802</req><req>32106</req><opt attr="15">30009</opt></item></index>)");
    struct attempt {
        item_rack cooker;
        int minutes;
        std::string_view dish;
        int skill_change;
    };
    // Leaving out the optional 30009 costs its 15 points, so 85 remain. With qualities of 100, 80
    // and 60 the dish gets their mean, 80, and the second 32106 does no harm. Ten minutes too long
    // costs 20.
    const attempt attempts[] = {
        {{{"99802", "32106", "30009"}}, 20, "33005/100", 1},
        {{{"99802", "32106", "30009", "30007"}}, 20, "33005/100", 1},  // water does not count
        {{{"99802", "32106"}}, 20, "33005/85", 0},
        {{{"99802", "32106", "30009"}}, 30, "33005/80", 0},
        {{{"99802", "32106/100", "32106/80", "30009/60"}}, 20, "33005/80", 0},
        {{{"99802", "32106", "30009"}}, 120, "33005/1", -1},
        {{{"99802", "32106", "32001"}}, 20, "33002/10", -1},
        {{{"99801", "32106"}}, 20, "33001/10", -1},
        {{{"99802", "30007"}}, 20, "33002/10", -1},
    };
    for (const attempt& each : attempts) {
        const cooking_result result = judge_cooking(book, each.cooker.items, each.minutes);
        SCOPED_TRACE(to_json(each.cooker).dump());
        EXPECT_EQ(result.dish.text(), each.dish);
        EXPECT_EQ(result.skill_change, each.skill_change);
    }
}

TEST(recipes, cookware_stays_and_pantry_items_last_five_dishes) {
    // A pantry item without a count starts at five and drops to 4. One with a count of 1 is used
    // up, and a count of 7 is cut to five first, so it also ends at 4.
    std::array<item_value, 5> places{"99802", "32106", "32201", "32202/70/1", "32203/40/7"};
    consume_ingredients(places);
    EXPECT_THAT(places, testing::ElementsAre("99802", "0", "32201/100/4", "0", "32203/40/4"));
}

}  // namespace
}  // namespace talvik
