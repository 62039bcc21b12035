/*
 * Checks the rules of the café job: the kitchen's stock, menu prices, the shuffle of tables and
 * what may go into the job's bag. Most cases are tables of plain values put straight to the rule;
 * the bag's rule also depends on the shared cs_main::vr, which its test sets before each pass.
 */
#include <gmock/gmock.h>

#include "activities/cafe_job/cs_cafe.h"
#include "activities/cafe_job/kitchen_rules.h"
#include "activities/notebook/cs_book.h"
#include "platform/core/random.h"
#include "support/rules_test.h"

namespace talvik {
namespace {

TEST(cafe_kitchen, a_dish_fails_for_each_thing_that_it_lacks_and_for_a_time_too_long) {
    const auto recipes = catalogue::decode(R"(<index>
        <item><uid>33005</uid><time>20</time><req>99802</req><req>32106</req><opt attr="20">30009</opt></item>
        <item><uid>33011</uid><time>30</time><req>99802</req><req>32001</req><opt attr="10">32102</opt></item>
        <item><uid>33099</uid><time>200</time><req>99801</req></item></index>)");
    const std::set<std::string, std::less<>> kept{"99801", "99802", "32106", "30009", "32001"};
    const std::vector<std::string> menu{"33005", "33011", "33099", "33077"};
    // The faults come in the menu's order. An optional ingredient counts as needed too: 33011 has
    // both its required ones and fails only for 32102, while 33005 passes because its optional
    // 30009 is kept.
    EXPECT_THAT(
        kitchen_faults(recipes, menu, kept),
        testing::ElementsAre("33011 needs 32102, which the kitchen does not keep",
                             "33099 cooks for 240 s, too long for an order", "33077 is on the menu without a recipe"));
    // Only dishes on the menu are checked: 33011 and 33099 are still in the catalogue, yet raise
    // nothing.
    EXPECT_THAT(kitchen_faults(recipes, std::vector<std::string>{"33005"}, kept), testing::IsEmpty());
}

TEST(cafe_menu, a_guest_pays_twice_the_price_bent_by_a_price_charm) {
    struct price {
        int catalogue, luck, menu;
    };
    // The charm takes a fifth off the doubled price, and its opposite adds half: 300 doubles to
    // 600, then becomes 480 or 900. A charm of another kind leaves the 600 alone.
    const price prices[] = {
        {300, luck::none, 600},   {300, luck::prices, 480}, {300, -luck::prices, 900},
        {125, luck::prices, 200}, {0, luck::none, 0},       {300, luck::cooking, 600},
    };
    for (const price& each : prices) {
        EXPECT_EQ(cs_book::menu_price(each.catalogue, each.luck), each.menu) << each.catalogue << " " << each.luck;
    }
}

TEST(cafe_job, every_table_changes_hands_in_a_shuffle) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        seed_random(seed);
        std::array<int, cafe_ledger::tables> order{0, 1, 2, 3, 4, 5};
        cs_cafe::f_array_shuffle(order);
        for (int place = 0; place < cafe_ledger::tables; ++place) EXPECT_NE(order[place], place) << seed;
        // One cycle through all: following it from any table comes back only after every one.
        int at = 0, steps = 0;
        // That no table keeps its place is not enough: {1, 0, 3, 2, 5, 4} would pass the check
        // above, yet this walk is back at 0 after two steps instead of six.
        do {
            at = order[at];
            ++steps;
        } while (at != 0);
        EXPECT_EQ(steps, cafe_ledger::tables) << seed;
    }
}

class job_bag : public rules_test {};

TEST_F(job_bag, nothing_that_she_wears_or_holds_goes_into_the_bag_that_the_job_throws_away) {
    struct move {
        bool from_worn, to_worn, worn_slot_filled, refused;
    };
    const move moves[] = {
        {true, false, false, true},   // taken off into the bag
        {true, false, true, true},    // swapped with something in the bag
        {false, true, true, true},    // put on in place of what she wore, which goes to the bag
        {false, true, false, false},  // put on from the bag: nothing of hers leaves
        {false, false, true, false},  // within the bag
        {true, true, true, false},    // from one worn place to another
    };
    cs_main::vr = event_game::cafe_job;
    for (const move& each : moves) {
        EXPECT_EQ(cs_cafe::keeps_out_of_job_bag(each.from_worn, each.to_worn, each.worn_slot_filled), each.refused)
            << each.from_worn << each.to_worn << each.worn_slot_filled;
    }
    cs_main::vr = event_game::none;
    // Outside the job nothing is refused. The slot is passed as filled for every row, so the moves
    // refused above are all asked again.
    for (const move& each : moves) EXPECT_FALSE(cs_cafe::keeps_out_of_job_bag(each.from_worn, each.to_worn, true));
}

}  // namespace
}  // namespace talvik
