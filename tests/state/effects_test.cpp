/*
 * Applies skill, stamina, grade, intimacy and food effects to the player and the companion and
 * compares the numbers and messages that result. The effects write to state that lasts through a
 * test, so the loops reset the fields a case depends on before each call. For her reactions, the
 * result of f_food_effect goes to ui().show, and said() reads the message back.
 */
#include "support/rules_test.h"

namespace talvik {
namespace {

using effects = rules_test;

TEST_F(effects, charms_bend_skill_results) {
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4. Charm 90304 turns 3 into 4 and
    // cancels a loss of 7, wearing from 10 to 0 as it does, and has no effect once at 0.
    const struct {
        const char* charm;
        const char* skill_name;
        float amount;
        int change;
        const char* charm_after;
    } cases[] = {
        {"0", "sports", 2.5f, 2, "0"},          {"0", "sports", 3.5f, 4, "0"},
        {"90304", "sports", 3, 4, "90304/80"},  {"90304/10", "sports", -7, 0, "90304/0"},
        {"90304/0", "sports", 3, 3, "90304/0"}, {"90314", "sports", 3, -1, "90314"},
        {"90314", "sports", -60, -50, "90314"}, {"90404", "sports", 80, 50, "90404"},
        {"90301", "arts", 2, 2, "90301"},       {"52004", "sports", 3, 3, "52004"},
        {"0", "arts", -500, -100, "0"},
    };
    for (const auto& each : cases) {
        player.skills.fill(100);
        player.equip[outfit::charm] = each.charm;
        cs_main::f_skill_effect(each.skill_name, each.amount);
        // Both skills start at 100, so the sum less 200 is the change in whichever one was named.
        EXPECT_EQ(player.skills[skill::sports] + player.skills[skill::arts] - 200, each.change) << each.charm;
        EXPECT_EQ(player.equip[outfit::charm].text(), each.charm_after);
    }
}

TEST_F(effects, numbers_keep_to_their_ranges) {
    cs_main::f_stamina_effect(5);
    EXPECT_EQ(player.stamina, 20);
    player.daycount = 10;
    cs_main::f_grade_effect(130);
    EXPECT_EQ(player.grades, (grade_array{0, 0, 100}));
    her.score = 9998;
    cs_main::f_intimacy_effect(5);
    EXPECT_EQ(her.score, 9999);
    // Only 1 point fits under 9999, yet the day's count takes all 5.
    EXPECT_EQ(her.dayscore, 5);
    player.gfref = girl_slot::none;
    cs_main::f_intimacy_effect(5);
    EXPECT_EQ(cs_main::partner().score, 0);
}

TEST_F(effects, a_bite_is_a_third_of_the_item_scaled_by_its_quality) {
    cs_main::xml_food = catalogue::decode("<index><item><uid>30001</uid><effect>-6/30</effect></item></index>");
    cs_main::f_food_effect("30001/50", cs_main::eater::player);
    // At quality 50, a third of 30 halved is 5, taking drink from 55 to 60; a third of -6 halved
    // is -1, taking food from 55 to 54.
    EXPECT_EQ(player.drink, 60);
    EXPECT_EQ(player.food, 54);
    EXPECT_EQ(her.drink, 55);
}

TEST_F(effects, she_judges_food_at_the_second_bite) {
    const struct {
        const char* request;
        const char* food;
        const char* message;
        float intimacy;
    } cases[] = {
        {"", "31004/100/3", "", 0},
        {"", "31004/100/2", "fooddislike", -3},
        {"", "31005/100/2", "fooddislike2", -5},
        {"", "31004/20/2", "dinnerbad", 0},
        {"reqdrink", "30001/100/2", "", 3},
        {"reqdrink", "31001/100/2", "reqfoodfail", -3},
        {"reqdrink", "31004/100/2", "fooddislike", -3},
        {"reqicecream", "31031/100/2", "", 3},
        {"reqfood", "31031/100/2", "reqfoodfail", -3},
        {"reqfood", "31001/100/2", "", 3},
        {"reqfood", "31003/100/2", "atealready", 0},
        {"31001", "31001/100/2", "", 3},
        {"31001", "30001/100/2", "reqfoodfail1", -3},
    };
    for (const auto& each : cases) {
        her.favfood = {"30001", "31001", "31003", "31031"};
        her.remfood = {"30002", "30003", "30004", "31003", "31005"};
        her.reqfood = each.request;
        her.score = 0;
        ui().show(cs_main::f_food_effect(each.food, cs_main::eater::companion));
        EXPECT_EQ(said(), each.message) << each.request << " " << each.food;
        EXPECT_EQ(her.score, each.intimacy) << each.request << " " << each.food;
        EXPECT_EQ(her.reqfood, "");
    }
    // The last row ate 30001: it joins at the end and the oldest, 30002, drops off the front,
    // which keeps the list at five.
    EXPECT_THAT(her.remfood, testing::ElementsAre("30003", "30004", "31003", "31005", "30001"));
}

// A dish at a desk was bought at the college, so only one eaten elsewhere is praised as cooking, now and then.
TEST_F(effects, she_praises_the_cooking_only_away_from_a_desk) {
    const auto praised = [&](bool at_a_desk) {
        int times = 0;
        // Praise comes by chance, so a single bite proves little. Clearing remfood each time keeps
        // the dish from counting as eaten already.
        for (int bite = 0; bite < 40; ++bite) {
            her.favfood = {"33001"};
            her.remfood = {};
            her.reqfood.clear();
            ui().show(cs_main::f_food_effect("33001/100/2", cs_main::eater::companion, at_a_desk));
            times += said() == "dinnergood";
        }
        return times;
    };
    EXPECT_GT(praised(false), 0);
    EXPECT_EQ(praised(true), 0);
}

TEST_F(effects, she_names_her_wish_until_the_player_should_know_it) {
    // At a score of 100 she names an item, at 101 only a kind. The lower of food and drink
    // decides, food on a tie, and with both above 40 she asks for ice cream.
    const struct {
        float score, food, drink;
        const char* wish;
    } cases[] = {{100, 40, 30, "30004"},
                 {100, 30, 30, "31001"},
                 {101, 40, 30, "reqdrink"},
                 {101, 41, 45, "reqicecream"},
                 {101, 40, 45, "reqfood"}};
    her.favfood = {"30004"};
    for (const auto& each : cases) {
        her.score = each.score;
        her.food = each.food;
        her.drink = each.drink;
        cs_main::f_request_food();
        EXPECT_EQ(her.reqfood, each.wish);
    }
}

}  // namespace
}  // namespace talvik
