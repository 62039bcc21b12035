/*
 * Checks what a new game resets and what the creation of a companion guarantees. The tests start
 * from the records and catalogues that the fixture has just loaded, with the random seed fixed,
 * and change the shared static records directly before calling the rules.
 */
#include <set>

#include "flow/cs_loader.h"
#include "state/talks.h"
#include "support/rules_test.h"

namespace talvik {
namespace {

using new_game = rules_test;
using testing::Contains;

TEST_F(new_game, forgets_the_last_game_but_for_the_name_and_the_needs) {
    player.pname = "Ilse";
    player.food = 12;
    player.money = 3;
    player.skills[skill::arts] = 40;
    cs_main::girls[3].score = 99;
    cs_main::storage.racks[4].items[0] = "31001";
    cs_main::lunch_array[2] = "33011";
    cs_loader::rain_today = true;
    cs_loader::f_newgame_reset();

    EXPECT_EQ(player.pname, "Ilse");
    // Food keeps the 12 set above, while money goes from 3 to the starting sum: needs and means
    // are treated differently by the same reset.
    EXPECT_EQ(player.food, 12);
    EXPECT_EQ(player.money, 25000);
    EXPECT_EQ(player.skills[skill::arts], 0);
    EXPECT_THAT(player.exp1, Contains(player.equip[outfit::shirt].id()));
    EXPECT_EQ(cs_main::girls[3].score, 0);
    EXPECT_EQ(cs_main::girls[3].equip, cs_main::girls[3].bequip);
    EXPECT_FALSE(cs_main::storage.racks[4].items[0]);
    EXPECT_FALSE(cs_main::lunch_array[2]);
    EXPECT_FALSE(cs_loader::rain_today);
}

TEST_F(new_game, a_created_companion_takes_one_side_of_each_pair_and_can_always_be_fed) {
    std::set<word_list> personalities;
    for (int i = 0; i < 40; ++i) {
        cs_main::f_chara_build();
        personalities.insert(her.topics);
        for (const talk_file& talk : talk_file::all()) {
            if (!talk.two_sided) continue;
            // Comparing the two answers for inequality is an exclusive or: it fails when she has
            // both sides of a pair and also when she has neither.
            EXPECT_NE(contains(her.topics, talk.first), contains(her.topics, talk.second)) << talk.name;
        }
        EXPECT_EQ(contains(her.topics, "money"), contains(her.topics, "shopping"));
        EXPECT_THAT(her.favfood, Contains(testing::StartsWith("300")));
        EXPECT_THAT(her.favfood, testing::Not(Contains("31029")));
        EXPECT_EQ(cs_main::girls[girl_slot::pillow].topics, her.topics);
    }
    // A build that gave the same topics each time would pass the checks in the loop, so variety is
    // tested apart.
    EXPECT_GT(personalities.size(), 10u);

    // With an empty food catalogue there is nothing to draw from, and a fixed list of three must
    // stand in, so that she still has favourites.
    cs_main::xml_food = {};
    cs_main::f_chara_build();
    EXPECT_THAT(her.favfood, testing::ElementsAre("30007", "31001", "31036"));
}

TEST_F(new_game, the_shuffle_moves_every_element) {
    std::set<word_list> results;
    for (int i = 0; i < 30; ++i) {
        word_list list{"a", "b", "c"};
        results.insert(cs_main::f_array_shuffle(list));
    }
    // Of the six orders of three elements, the unchanged one and the three swaps leave something
    // in place; these two rotations remain. Equality also demands that both turn up within the 30
    // tries.
    EXPECT_EQ(results, (std::set<word_list>{{"b", "c", "a"}, {"c", "a", "b"}}));
}

}  // namespace
}  // namespace talvik
