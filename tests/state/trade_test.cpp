/*
 * Checks the rules around goods and money: prices under charms, picking things up, paying rent,
 * and learning fashion from clothes. The tests set the screen, hands, stance or purse in static
 * records, call one rule and compare the result, so the order of the cases matters where a rule
 * changes those records.
 */
#include "avatar/cs_body.h"
#include "support/rules_test.h"

namespace talvik {
namespace {

class trade : public rules_test {
protected:
    trade() {
        // The base constructor has already loaded the real catalogues; this replaces the food one,
        // so the expected sums rest on two known prices.
        cs_main::xml_food = catalogue::decode(
            "<index><item><uid>31001</uid><price>100</price></item><item><uid>31003</uid><price>3</price></item></"
            "index>");
    }
};

TEST_F(trade, charms_change_prices_everywhere_but_in_the_sell_screen) {
    // At a price of 100, charm 90302 gives 80 and 90312 gives 150; 3 * 1.5 = 4.5 comes out as 4.
    // For a count of 500, 9900 is the price of 99 pieces, not 50000. An empty count is zero
    // pieces, and an id outside the catalogue costs 0.
    const struct {
        const char* state;
        const char* charm;
        const char* item;
        int price;
    } cases[] = {{"shop", "90302", "31001", 80},  {"shop", "90312", "31001", 150},    {"shop", "90312", "31003", 4},
                 {"sell", "90312", "31001", 100}, {"shop", "0", "31001/0/500", 9900}, {"shop", "0", "31001/0/", 0},
                 {"shop", "0", "31999", 0}};
    for (const auto& each : cases) {
        cs_main::gui_state = each.state;
        player.equip[outfit::charm] = each.charm;
        EXPECT_EQ(cs_main::f_sell_price(each.item), each.price) << each.charm << " " << each.item;
    }
}

TEST_F(trade, picking_up_is_refused_in_order) {
    const struct {
        const char* held;
        int tool;
        posture stance;
        const char* item;
        const char* message;
    } cases[] = {{"30001", 0, posture::swimming, "90601", "handsfull"},
                 {"0", 2, posture::free, "31001", "handsfull"},
                 {"0", 0, posture::swimming, "31001", "notnow"},
                 {"0", 0, posture::seated, "31001", "sitlock"},
                 {"0", 0, posture::free, "31001", "invfull"}};
    // The bag is full in each case, yet "invfull" comes last, once hands, tool and stance raise no
    // objection. The first case also swims, which shows that full hands are reported before the
    // stance.
    bag.fill("90008");
    for (const auto& each : cases) {
        cs_main::held() = each.held;
        cs_body::wgun = each.tool;
        cs_body::sit_state = each.stance;
        EXPECT_FALSE(cs_main::f_item_obtain(each.item));
        EXPECT_EQ(said(), each.message);
    }
    // Still in the state of the last case: empty hands, no tool, free stance, full bag. What
    // stopped 31001 does not stop 90601, because it goes into the hand.
    EXPECT_TRUE(cs_main::f_item_obtain("90601"));
    EXPECT_EQ(cs_main::held(), "90601");
}

TEST_F(trade, rent_is_paid_once) {
    // One short of the 10000 due. The second payment below finds no rent left and must not take
    // money again, hence 25000 - 10000 = 15000.
    player.money = 9999;
    ui().show(cs_main::f_rent_pay());
    EXPECT_EQ(said(), "nomoney");
    player.money = 25000;
    ui().show(cs_main::f_rent_pay());
    ui().show(cs_main::f_rent_pay());
    EXPECT_EQ(player.money, 15000);
    EXPECT_EQ(player.rent, 0);
}

TEST_F(trade, only_the_players_first_wear_of_a_piece_teaches_fashion) {
    cs_main::xml_clothes = catalogue::decode(
        "<index><item><uid>60001</uid><price>2500</price></item><item><uid>60002</uid><price>400</price></item>"
        "<item><uid>60003</uid><price>25000</price></item></index>");
    // The last column is a running total: 2500 adds 2, wearing the same piece again adds nothing,
    // 400 adds 1 and 25000 adds 10, which makes 13. The companion goes first with 60001 to show
    // that her wearing it does not use up the player's first time.
    const struct {
        const char* state;
        const char* piece;
        int fashion;
    } steps[] = {{"inv_chara", "60001", 0},
                 {"inv_player", "60001", 2},
                 {"inv_player", "60001", 2},
                 {"inv_player", "60002", 3},
                 {"inv_player", "60003", 13}};
    for (const auto& step : steps) {
        cs_main::gui_state = step.state;
        cs_main::f_slot_change("600", step.piece);
        EXPECT_EQ(player.skills[skill::fashion], step.fashion) << step.piece;
    }
}

}  // namespace
}  // namespace talvik
