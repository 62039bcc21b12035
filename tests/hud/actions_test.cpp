/*
 * Presses the use button at made-up points and checks which message, proposal or screen follows.
 * use() builds a fresh point, puts the interface into a given state, presses, and returns the
 * message key. The gates read the player, her needs, her mood and the posture from shared statics,
 * so what a test sets stays in force for its later presses and the order of its lines matters.
 */
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "minigames/kiss/cs_gui_kiss.h"
#include "minigames/kiss/cs_kiss_chooser.h"
#include "state/catalogues.h"
#include "support/hud_test.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

class actions : public hud_test {
protected:
    actions() { cs_main::obj_chara = object::create("obj_chara"); }

    // Gives the message that the press led to.
    static std::string use(std::string_view kind, int stamina = 0, std::string_view state = "none") {
        cs_body::action_trigger = object::create("point");
        const auto point = cs_body::action_trigger.add<cs_action>();
        point->action = kind;
        point->stamina = stamina;
        // Where an expectation reads doorlock, the press got past the gates and reached the
        // point's own message.
        point->message = "doorlock";
        cs_main::gui_state = state;
        cs_hud::f_action_btn();
        return said();
    }
};

// Several gates would refuse at once, so the reply shows which one is asked first. With stamina 4,
// a cost of 5 gives tootired although her food is down to 10; lowering the cost to 2 lets
// toohungry through.
TEST_F(actions, the_gates_come_in_order) {
    player.stamina = 4;
    her.food = 10;
    cs_body::sit_state = posture::swimming;
    EXPECT_EQ(use("tennis", 5, "nogui"), "tootired");
    EXPECT_EQ(use("tennis", 2, "nogui"), "toohungry");
    EXPECT_EQ(use("message", 1, "nogui"), "doorlock");
    EXPECT_EQ(use("cooking", 2), "notnow");
    cs_body::sit_state = posture::seated;
    EXPECT_EQ(use("tennis", 1, "nogui"), "notnow");
    EXPECT_EQ(use("tennis", 1), "sitlock");
    cs_body::sit_state = posture::free;
    EXPECT_EQ(use("tennis", 1), "needitem");
    EXPECT_EQ(use("juggling"), "noaction");
    EXPECT_EQ(use("message", 0, "shop"), "");

    // Stamina is still 4, and a cost of 5 gave tootired at the tennis point above, yet here the
    // message point answers.
    her.food = 55;
    cs_main::vr = event_game::hide_and_seek;
    EXPECT_EQ(use("message", 5), "doorlock");
}

TEST_F(actions, a_proposal_costs_nothing_until_it_is_confirmed) {
    // Without both pieces of the kit, the press at 11 would end in needitem instead of the
    // proposal.
    player.equip[outfit::shirt] = "60003";
    player.equip[outfit::skirt] = "80004";
    player.timecount = 11.5f;
    EXPECT_EQ(use("100m", 3), "notnow");
    player.timecount = 11;
    EXPECT_EQ(use("100m", 3), "");
    EXPECT_EQ(cs_main::req_action, "100mreq");
    EXPECT_THAT(text_of("gui_req_text"), testing::HasSubstr(" : " + signed_text(-3)));

    // With the request closed, f_date_prepare must find nothing to carry out; a charge of 3 would
    // leave stamina at 17.
    cs_hud::f_req_close();
    cs_hud::f_date_prepare();
    EXPECT_EQ(player.stamina, 20);
    EXPECT_EQ(cs_main::gui_state, "none");
}

TEST_F(actions, backing_out_of_a_proposal_forgets_its_spot) {
    cs_chara::behavior = companion_behavior::follow;
    use("date", 1);
    // Checked first, since a spot that was never set would also pass the last line.
    ASSERT_TRUE(cs_action::date_spot);
    cs_hud::f_inv_btn();
    EXPECT_FALSE(cs_action::date_spot);
}

TEST_F(actions, her_answer_follows_her_needs_then_her_mood) {
    cs_chara::mood = companion_mood::overeat;
    her.drink = 120;
    EXPECT_EQ(use("chara"), "overdrink");
    // Drink is still 120 here, so the changed reply shows that hunger is asked before
    // overdrinking, and both before the overeat mood.
    her.food = 10;
    EXPECT_EQ(use("chara"), "reqfood1");
    EXPECT_TRUE(cs_hud::gui_tr.active());
}

TEST_F(actions, during_a_game_talking_opens_nothing) {
    cs_chara::mood = companion_mood::kiss;
    EXPECT_EQ(use("chara", 0, "nogui"), "randtalk");
    player.gfref = girl_slot::none;
    EXPECT_EQ(use("npcgirl", 0, "nogui"), "doorlock");
    EXPECT_EQ(cs_main::gui_state, "nogui");
    EXPECT_FALSE(cs_hud::gui_tr.active());
}

TEST_F(actions, leaving_the_kiss_chooser_forgets_the_stick) {
    bag = {"31023", "31021/70/3"};
    // pocky_kind is static and would outlive the chooser, so all three ways out have to clear it.
    // The kind is the part of the bag entry before the first slash: 31021/70/3 gives 31021.
    for (const auto leave : {cs_hud::f_req_close, cs_hud::f_inv_btn, cs_hud::f_req_confirm}) {
        cs_kiss_chooser::f_gui_pocky();
        EXPECT_EQ(cs_gui_kiss::pocky_kind, "31021");
        leave();
        EXPECT_EQ(cs_gui_kiss::pocky_kind, "");
        EXPECT_FALSE(cs_kiss_chooser::gui_pocky.active());
    }
}

TEST_F(actions, a_plain_kiss_needs_intimacy) {
    her.score = 49;
    cs_kiss_chooser::f_gui_pocky();
    EXPECT_FALSE(cs_kiss_chooser::gui_pocky.child("gui_active").active());
    // Called directly, past the hidden button: at 49 the function itself has to refuse too.
    cs_kiss_chooser::f_gui_kiss();
    EXPECT_EQ(cs_main::gui_state, "none");
}

}  // namespace
}  // namespace talvik
