/*
 * Checks the rules applied overnight and those that judge a week or end the story.
 * `begin_next_day` changes the shared records in place, so its calls add up from one to the next,
 * while `week_verdict` and `choose_ending_partner` answer from records handed to them. Food ageing
 * does both: it changes the array it is given but looks in the shared storage for a fridge.
 */
#include "flow/cs_loader.h"
#include "flow/day_rules.h"
#include "flow/flow_test.h"

namespace talvik {
namespace {

using night = flow_test;

TEST_F(night, resets_what_lasts_a_day) {
    player.gfref = 3;
    player.stamina = 1;
    player.limits[daily::leaf_job] = 2;
    player.released = "34";
    player.equip[outfit::charm] = "90401";
    cs_main::kiss_counter = 4025;  // a kiss window still open at bedtime
    for (gstats& girl : girls) {
        girl.food = 50;
        girl.dayscore = 9;
        girl.equip[outfit::hat] = "50099";
        girl.skillreq = {0, 5};
    }
    begin_next_day();
    EXPECT_EQ(std::tuple(player.daycount, player.gfref, player.stamina, player.limits[daily::leaf_job]),
              std::tuple(2, 0, 20, 0));
    EXPECT_TRUE(player.equip[outfit::charm].empty());
    EXPECT_EQ(player.released, "");
    EXPECT_EQ(cs_main::kiss_counter, 0);
    EXPECT_EQ(std::tuple(girls[9].food, girls[9].dayscore), std::tuple(25, 0));
    // The rules differ by slot: 7 goes back to `bequip` and gets a new request, while 8 keeps its
    // request and 9 its hat.
    EXPECT_EQ(girls[7].equip, girls[7].bequip);
    EXPECT_EQ(girls[7].skillreq, (skill_array{0, 7}));
    EXPECT_EQ(girls[9].equip[outfit::hat], "50099");
    EXPECT_EQ(girls[8].skillreq, (skill_array{0, 5}));

    // In this mode the partner and the charm last through the night.
    player.mode = game_mode::free_companion;
    player.gfref = girl_slot::created;
    player.equip[outfit::charm] = "90301";
    begin_next_day();
    EXPECT_EQ(player.gfref, girl_slot::created);
    EXPECT_EQ(player.equip[outfit::charm], "90301");
}

TEST_F(night, draws_grades_by_student_and_day_and_clears_them_each_week) {
    std::map<std::pair<int, int>, std::set<int>> seen;  // by slot and day
    // Seven nights make a round: six fill in a grade each and the seventh clears them. Each range
    // holds 20 values, so 300 rounds make it very unlikely that its lowest or highest is never
    // drawn.
    for (int week = 0; week < 300; ++week) {
        for (int day = 0; day < 6; ++day) {
            begin_next_day();
            for (const int slot : {1, 2, 3}) seen[{slot, day}].insert(girls[slot].grades[day]);
        }
        player.grades[0] = 9;
        begin_next_day();
        ASSERT_EQ(week_score(girls[1].grades) + week_score(player.grades), 0);
    }
    const auto range = [&](int slot, int day) {
        return std::pair{*seen[{slot, day}].begin(), *seen[{slot, day}].rbegin()};
    };
    EXPECT_EQ(range(1, 0), std::pair(15, 34));
    EXPECT_EQ(range(2, 2), std::pair(30, 49));
    EXPECT_EQ(range(2, 5), std::pair(30, 49));
    EXPECT_EQ(range(2, 3), std::pair(5, 24));
    EXPECT_EQ(range(3, 2), std::pair(5, 24));
}

TEST_F(night, food_ages_unless_it_is_in_the_fridge) {
    std::array<item_value, 7> items{"31001",       "32201",      "33001/45/2", "33001/15/2/note",
                                    "33001/150/1", "90001/45/2", "0"};
    // The middle number falls by 30 and is kept within 10 and 100: 45 becomes 15, 15 becomes 10,
    // and 150 becomes 100. A bare food counts as 100 and gets its number of bites, a fourth part
    // is dropped, and the last two items are left alone.
    cs_loader::f_food_corrupt(items, -1);
    EXPECT_THAT(items, testing::ElementsAre("31001/70/3", "32201/70/5", "33001/15/2", "33001/10/2", "33001/100/1",
                                            "90001/45/2", "0"));

    cs_main::storage.house[5] = "94304";
    std::array<item_value, 2> fridge{"31001", "31001"};
    cs_loader::f_food_corrupt(fridge, 5);
    // Of two equal foods the first still ages; only the second place is cold.
    EXPECT_THAT(fridge, testing::ElementsAre("31001/70/3", "31001"));
}

TEST_F(night, the_week_is_judged_on_grades_before_rent) {
    const auto verdict = [](int last_grade, int rent) {
        // Six grades count and the 99 in the seventh place does not: 45 + 4 = 49 fails and 45 + 5
        // = 50 passes.
        return week_verdict({.rent = rent, .grades = {10, 10, 10, 10, 5, last_grade, 99}});
    };
    EXPECT_EQ(verdict(4, 1), "expulsion");
    EXPECT_EQ(verdict(5, 1), "eviction");
    EXPECT_EQ(verdict(5, 0), "");
}

TEST_F(night, the_story_ends_with_the_closest_student) {
    const auto chosen = [](std::map<int, float> scores) {
        std::array<gstats, girl_slot::count> all;
        for (const auto& [slot, score] : scores) all[slot].score = score;
        return choose_ending_partner(all);
    };
    // A score of 150 is enough, and this tie goes to slot 3. Slot 9 has no ending, but its higher
    // score still keeps slot 3 from being chosen.
    EXPECT_EQ(chosen({{3, 150}, {5, 150}}), 3);
    EXPECT_EQ(chosen({{3, 149.9f}}), girl_slot::none);
    EXPECT_EQ(chosen({{3, 200}, {9, 999}}), girl_slot::none);
    EXPECT_EQ(chosen({{3, 200}, {8, 201}}), girl_slot::pillow);
}

}  // namespace
}  // namespace talvik
