#include "avatar/cs_body.h"
#include "support/hud_test.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

class needs_at_points : public hud_test {
protected:
    using reply = std::pair<std::string, std::string>;

    // The message key that the use button gave at a point of this kind, and the item that it names.
    static reply use(std::string_view kind) {
        cs_body::action_trigger = object::create("point");
        cs_body::action_trigger.add<cs_action>()->action = kind;
        cs_main::gui_state = "none";
        cs_hud::f_action_btn();
        const std::string key = said();
        return {key, key == "needitem" ? text_of("gui_mess_text") : ""};
    }

    static reply lacking(std::string_view item) {
        return {"needitem",
                fmt::format("For that I need: \u2068<color='yellow'>{}</color>\u2069.", cs_main::f_item_name(item))};
    }
};

// The first thing missing is the one named, so the order of the checks is what the player reads.
TEST_F(needs_at_points, the_shooter_asks_for_the_gun_then_the_visor_then_a_ticket) {
    EXPECT_EQ(use("wg"), lacking("90700"));
    EXPECT_EQ(use("mwg"), lacking("90706"));
    player.equip[outfit::held] = "90700/60";
    EXPECT_EQ(use("wg"), lacking("90804"));
    player.equip[outfit::charm] = "90804";
    EXPECT_EQ(use("wg"), lacking("90102"));
    bag[7] = "90102";
    EXPECT_EQ(use("wg"), reply{});
    EXPECT_EQ(cs_main::req_action, "wgreq");
}

// Either shirt of the kit will do, and a refusal names the first.
TEST_F(needs_at_points, the_race_takes_either_piece_of_each_kind_and_names_the_first) {
    player.equip[outfit::shirt] = "60003";
    EXPECT_EQ(use("100m"), lacking("80003"));
    player.equip[outfit::shirt] = "61007";
    player.equip[outfit::skirt] = "80004";
    EXPECT_EQ(use("100m"), lacking("60002"));
}

}  // namespace
}  // namespace talvik
