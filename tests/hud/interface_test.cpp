#include "state/interface.h"
#include "avatar/cs_body.h"

#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "support/hud_test.h"

namespace talvik {
namespace {

using interface = hud_test;
using testing::ElementsAre;
using testing::HasSubstr;

// What the bodies ask by name must reach the panel of that name, or a tool or a seat would show nothing.
TEST_F(interface, a_body_reaches_each_panel_by_its_name) {
    ui().open("gui_toolbar");
    EXPECT_TRUE(cs_hud::gui_toolbar.active());
    ui().close("gui_toolbar");
    EXPECT_FALSE(cs_hud::gui_toolbar.active());
    cs_hud::gui_money.set_active(false);
    ui().open("gui_money");
    EXPECT_TRUE(cs_hud::gui_money.active());
}

TEST_F(interface, a_seat_shows_its_menu_while_the_player_sits) {
    cs_body::bench_spot = object::create("trigger_bench");
    const object menu = object::create("trigger_menu", cs_body::bench_spot);
    menu.set_active(false);
    ui().open("trigger_menu");
    EXPECT_TRUE(menu.active());
    ui().close("trigger_menu");
    EXPECT_FALSE(menu.active());
}

// A ride's push button opens as its activity, and closes as a panel.
TEST_F(interface, a_ride_opens_its_buttons_and_leaving_hides_them) {
    ASSERT_TRUE(open_activity("ride_buttons"));
    EXPECT_EQ(cs_main::gui_state, "gui_btns");
    EXPECT_TRUE(cs_hud::gui_btns.active());
    ui().close("gui_btns");
    EXPECT_FALSE(cs_hud::gui_btns.active());
}

// The camera asks for a records screen once it has framed the body, by the same call as for a panel.
TEST_F(interface, a_framed_screen_opens_by_its_name) {
    ui().open("stats_player");
    EXPECT_EQ(cs_main::gui_state, "stats_player");
    EXPECT_TRUE(cs_hud::gui_stats.active());
    EXPECT_FALSE(cs_hud::gui_toolbar.active());
    EXPECT_TRUE(take_warnings().empty());
}

// Arabic mirrors the panels as it is chosen, but not the map and what sits under a thumb on a touch screen. Under a
// mouse the use button and the toolbar's sit and phone buttons go to the left with the rest.
TEST_F(interface, arabic_mirrors_the_panels_but_not_the_maps_and_thumbs) {
    const object thumbs[] = {cs_hud::gui_toolbar, cs_hud::gui_sit_btn, cs_hud::gui_action};
    cs_main::sett.lang = "ar";
    cs_hud::f_text_align();
    EXPECT_TRUE(laid_out_mirrored(cs_hud::gui_mess.child("gui_mess_text")));
    EXPECT_TRUE(laid_out_mirrored(cs_hud::gui_tl));
    for (const object mirrored : thumbs) EXPECT_TRUE(laid_out_mirrored(mirrored)) << mirrored.name();
    for (const object kept : {cs_hud::gui_map.child("town"), cs_hud::touch_controls}) {
        EXPECT_FALSE(laid_out_mirrored(kept)) << kept.name();
    }
    cs_main::mobile = true;
    cs_hud::f_text_align();
    for (const object kept : thumbs) EXPECT_FALSE(laid_out_mirrored(kept)) << kept.name();
    cs_main::mobile = false;
    cs_main::sett.lang = "en";
    cs_hud::f_text_align();
    EXPECT_FALSE(laid_out_mirrored(cs_hud::gui_mess.child("gui_mess_text")));
    for (const object thumb : thumbs) EXPECT_FALSE(laid_out_mirrored(thumb)) << thumb.name();
}

TEST_F(interface, the_counts_of_an_event_game_reach_its_panels) {
    ui().count("charge", 40);
    EXPECT_EQ(cs_hud::gui_money.child("gui_text").get<ui_text>()->text, "charge: 40 %");
    player.hp = 3;
    ui().count("hp", -1);
    EXPECT_EQ(player.hp, 2);
}

TEST_F(interface, it_tells_whether_the_speech_box_shows) {
    EXPECT_FALSE(ui().showing("gui_mess"));
    ui().say("randtalk");
    EXPECT_TRUE(ui().showing("gui_mess"));
}

TEST_F(interface, an_offer_waits_for_confirmation) {
    ui().propose("dating", 3, "intimacy", "social");
    EXPECT_TRUE(cs_hud::gui_req.active());
}

TEST_F(interface, a_name_that_it_lacks_is_a_warning) {
    ui().open("gui_nowhere");
    ui().count("laps", 1);
    EXPECT_THAT(take_warnings(), ElementsAre(HasSubstr("gui_nowhere"), HasSubstr("laps")));
}

}  // namespace
}  // namespace talvik
