/*
 * Checks what the interface tells the player: the message box, requests, banners, item notices,
 * button hops, music and score panels. Messages and requests share gui_state, which a message
 * takes over from free play but leaves alone on an open screen. Notices share one slot, held in a
 * static, and wait for it in turn. Time passes here through run_steps and run_seconds, so anything
 * that slides, hops or pays out late needs them before its result can be read.
 */
#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "hud/pops.h"
#include "platform/audio/audio.h"
#include "support/hud_test.h"

namespace talvik {
namespace {

using messages = hud_test;
using testing::HasSubstr;

TEST_F(messages, a_message_takes_input_only_from_free_play) {
    cs_main::xml_message = catalogue::decode("<index><item><uid>twice</uid><text>[[]] and [[]]</text></item></index>");
    cs_message::f_gui_message("twice", "tea");
    // Both gaps take the same argument. U+2068 and U+2069 isolate it, so that its writing
    // direction cannot reorder the sentence around it.
    EXPECT_EQ(text_of("gui_mess_text"),
              "\u2068<color='yellow'>tea</color>\u2069 and \u2068<color='yellow'>tea</color>\u2069");
    EXPECT_EQ(cs_main::gui_state, "message");

    // Over an open shop the box shows without taking the state, so confirming closes the box and
    // leaves the shop open. A key without a text shows as three dots.
    cs_main::gui_state = "shop";
    cs_message::f_gui_message("missing");
    EXPECT_EQ(text_of("gui_mess_text"), "...");
    cs_message::box()->f_message_confirm();
    EXPECT_EQ(cs_main::gui_state, "shop");
    EXPECT_FALSE(cs_hud::gui_mess.active());
}

TEST_F(messages, her_lines_need_her_and_show_a_typed_name_as_typed) {
    // The name holds an unclosed tag; unless it were made literal, it would colour what follows
    // instead of being shown.
    her.name = "<color='red'>Mo";
    cs_message::f_gui_message("randtalk");
    EXPECT_EQ(text_of("gui_mess_name"), "<color='#FF98B4FF'>" + literal_text(her.name) + "</color>");

    cs_hud::f_close_all();
    player.gfref = girl_slot::none;
    cs_message::f_gui_message("randtalk");
    EXPECT_EQ(cs_main::gui_state, "none");
}

TEST_F(messages, a_notice_replaces_a_pending_confirmation) {
    cs_hud::f_day_req();
    cs_message::f_gui_req("saved", cs_message::request::notice);
    // Confirms the notice. Were the day request still pending beneath it, this press would carry
    // it out.
    cs_hud::f_req_confirm();
    EXPECT_EQ(cs_main::gui_state, "none");
    EXPECT_EQ(her.score, 0);
}

TEST_F(messages, the_gender_filter_always_ends) {
    // The first choice in a pair of brackets is taken. A slash outside them is no choice, yet it
    // makes the filter drop the brackets of [[ab]], which stay when the text has no slash. The
    // last two rows put a closing pair before any opening one, where a search for the next pair
    // could go round forever.
    const std::pair<const char*, const char*> cases[] = {{"[[he/she]] and [[his/her]]", "he and his"},
                                                         {"1/2 [[ab]]", "1/2 ab"},
                                                         {"[[ab]]", "[[ab]]"},
                                                         {"]] a/b [[", "]] a/b [["},
                                                         {"]] [[a/b]]", "]] a"}};
    for (const auto& [text, wanted] : cases) EXPECT_EQ(cs_message::f_gender_replace(text), wanted);
}

TEST_F(messages, a_sliding_banner_leaves_and_a_standing_one_stays) {
    cs_message::f_gui_announce("getready", cs_message::banner::sliding);
    run_seconds(5);
    EXPECT_FALSE(cs_hud::gui_announce.active());
    // The standing banner follows while the sliding one is still on its way, so the end of the
    // slide must not take the new banner with it.
    cs_message::f_gui_announce("getready", cs_message::banner::sliding);
    cs_message::f_gui_announce("defeat", cs_message::banner::standing);
    run_seconds(5);
    EXPECT_TRUE(cs_hud::gui_announce.active());
}

TEST_F(messages, notices_take_turns) {
    cs_alerter::item_notice("90003/0/2");
    cs_alerter::f_alert("-3", "score");
    const object first = cs_alerter::obj_item_alert;
    // The second notice is already waiting, yet after 99 steps the first must still be alone.
    run_steps(99);
    EXPECT_EQ(cs_alerter::obj_ref.children(), std::vector{first});
    run_seconds(1.5f);
    // The handle turns false once its object is destroyed. The waiting notice then takes the slot,
    // and its text shows -3 without the sign.
    EXPECT_FALSE(first);
    EXPECT_EQ(text_of("pf_item_alert/gui_text"), "3");
}

TEST_F(messages, a_pop_on_a_closed_screen_frees_the_slot) {
    const object cell = object::create("cell", cs_hud::gui_ref);
    cs_alerter::f_scale("31001", cell);
    // Hidden halfway through its pop, the cell must not keep the slot, or later notices would wait
    // behind something nobody sees.
    cell.set_active(false);
    cs_alerter::f_alert("5", "arts");
    EXPECT_EQ(cs_alerter::obj_item_alert.parent(), cs_alerter::obj_ref);
}

TEST_F(messages, overlapping_hops_leave_the_button_where_it_was) {
    const vec2 rest = anchored_position(cs_hud::gui_sit_btn);
    cs_hud::gui_sit_btn.add<cs_anim_jump>();
    run_steps(3);
    EXPECT_GT(anchored_position(cs_hud::gui_sit_btn).y, rest.y);
    // Starts while the button is still raised. A hop that took the current height for its resting
    // place would leave the button too high.
    cs_hud::gui_sit_btn.add<cs_anim_jump>();
    run_steps(15);
    EXPECT_EQ(anchored_position(cs_hud::gui_sit_btn), rest);
}

TEST_F(messages, event_music_takes_over_from_the_level_only_while_music_is_on) {
    const auto level = object::create("obj_audio").add<audio_source>();
    level->clip = "bgm/bgm_apart";
    level->play();
    // With the music setting at 0 the event track must not start, and so must not silence the
    // level either.
    cs_main::sett.music = 0;
    cs_sfx::f_gui_bgm("bgm_kiss");
    EXPECT_TRUE(level->playing());

    cs_main::sett.music = 1;
    cs_sfx::f_gui_bgm("bgm_kiss");
    // A second switch besides the setting: at 0, f_resume_bgm leaves the level silent; at 1 it
    // plays again.
    cs_main::bgm = 0;
    cs_sfx::f_resume_bgm();
    EXPECT_FALSE(level->playing());
    cs_main::bgm = 1;
    cs_sfx::f_resume_bgm();
    EXPECT_TRUE(level->playing());
}

TEST_F(messages, a_tied_match_is_lost) {
    cs_main::vr = event_game::tennis;
    // The score is cut, not rounded: 44.9 reads 44, where rounding would already show 45.
    cs_hud::f_tennis_update(44.9f, 45);
    EXPECT_EQ(text_of("gui_tennis/gui_img/gui_text"), "44/90");
    cs_main::vr = event_game::none;
    // With no game running, the same call shows the result. At 45 to 45 the first side loses and
    // the second wins.
    cs_hud::f_tennis_update(45, 45);
    EXPECT_THAT(text_of("gui_tennis/gui_img/gui_text"), HasSubstr("LOSE"));
    EXPECT_THAT(text_of("gui_tennis/gui_img1/gui_text"), HasSubstr("WIN"));
}

TEST_F(messages, the_game_scores_and_the_charge_read_in_the_chosen_language) {
    cs_main::sett.lang = "ja";
    cs_hud::f_tennis_update(45, 44);
    EXPECT_EQ(text_of("gui_tennis/gui_img/gui_text"), "勝ち：45");
    EXPECT_EQ(text_of("gui_tennis/gui_img1/gui_text"), "負け：44");
    // Baseball borrows the tennis panel and puts its own names, hits and strikes, over the two
    // counts.
    cs_hud::f_baseball_update(3, 1);
    EXPECT_EQ(text_of("gui_tennis/gui_img/gui_name/gui_text"), "ヒット");
    EXPECT_EQ(text_of("gui_tennis/gui_img1/gui_name/gui_text"), "ストライク");
    cs_hud::f_wgun_update(40);
    EXPECT_EQ(text_of("gui_money/gui_text"), "残量：40%");
}

TEST_F(messages, a_rides_reward_is_dropped_once_the_level_was_left) {
    const object rider = cs_main::obj_player = object::create("obj_player");
    cs_hud::f_ride_end(2);
    run_seconds(2.1f);
    EXPECT_EQ(her.score, 2);
    // The reward is paid within 2.1 s of the ride's end. The player is destroyed before that, so
    // the score stays at 2 instead of reaching 4.
    cs_hud::f_ride_end(2);
    rider.destroy();
    run_seconds(2.1f);
    EXPECT_EQ(her.score, 2);
}

}  // namespace
}  // namespace talvik
