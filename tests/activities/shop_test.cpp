/*
 * Buys and sells with a two-item price list, checking that money, charm and goods change together
 * or not at all.
 */
#include "activities/cs_shop_btn.h"
#include "hud/cs_hud.h"
#include "support/hud_test.h"

namespace talvik {
namespace {

class trade : public hud_test {
protected:
    trade() {
        cs_main::xml_food = catalogue::decode(
            "<index><item><uid>31001</uid><price>100</price></item><item><uid>31003</uid><price>3</price></item></"
            "index>");
    }
};

TEST_F(trade, a_refused_purchase_costs_neither_money_nor_charm) {
    player.equip[outfit::charm] = "90302";
    // The charm lowers the price of 100 to 80, so 79 is just too little. The charm's own loss,
    // from 100 to 80, must come only with the purchase that succeeds.
    player.money = 79;
    cs_shop_btn::f_buy("31001");
    EXPECT_EQ(said(), "nomoney");
    player.money = 80;
    bag.fill("90008");
    cs_shop_btn::f_buy("31001");
    EXPECT_EQ(said(), "invfull");
    EXPECT_EQ(player.money, 80);

    bag[7].clear();
    cs_shop_btn::f_buy("31001");
    EXPECT_EQ(bag[7], "31001");
    EXPECT_EQ(player.equip[outfit::charm], "90302/80");
    EXPECT_EQ(text_of("gui_money/gui_text"), "0 ¥");
}

TEST_F(trade, an_unsold_item_survives_a_full_bag) {
    bag.fill("90008");
    cs_main::sell_array[0] = "31001/80";
    cs_main::gui_state = "sell";
    cs_hud::f_close_all();
    EXPECT_EQ(said(), "invfull");

    // The item stayed on the sell screen when the bag was full, so a second closing can still
    // return it.
    bag[3].clear();
    cs_main::gui_state = "sell";
    cs_hud::f_close_all();
    EXPECT_EQ(bag[3], "31001/80");
    EXPECT_FALSE(cs_main::sell_array[0]);
}

}  // namespace
}  // namespace talvik
