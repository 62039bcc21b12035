/*
 * Checks the texts of the item box and of the partner's panel as the player reads them. Each test
 * sets up an item or her traits, has the interface fill its labels, and reads them back by name.
 * The labels hold what the last call wrote, so a change to the state shows only after another tap
 * or f_chara_stats.
 */
#include "activities/cs_gui_inv.h"
#include "activities/cs_inv_cell.h"
#include "support/hud_test.h"

namespace talvik {
namespace {

using testing::HasSubstr;
using testing::Not;

class descriptions : public hud_test {
protected:
    // In a shop every item gets the plain box.
    static void tap(const item_value& item, int lock = 0) {
        const object cell = object::create("cell");
        cell.set_active(false);
        cell.add<cs_inv_cell>([&](cs_inv_cell& added) {
            added.cell_value = item;
            added.cell_lock = lock;
        });
        cs_main::gui_state = "shop";
        cs_gui_inv::f_infobox(cell);
    }
};

TEST_F(descriptions, the_title_shows_quality_and_portions) {
    tap("30001");
    EXPECT_EQ(text_of("gui_info_title"), cs_main::f_item_name("30001"));
    // After the item's id come its quality and its portions, parted by slashes; the seven portions
    // given here are shown as a full five.
    tap("32201/80/7");
    EXPECT_THAT(text_of("gui_info_title"), testing::AllOf(HasSubstr("(80%)"), HasSubstr("[5/5]")));
    tap("39999");
    EXPECT_EQ(text_of("gui_info_title"), "?????");
    tap("30001", 50);
    EXPECT_THAT(text_of("gui_info_desc"), HasSubstr("<color='yellow'>50</color>"));
}

TEST_F(descriptions, an_ingredient_tells_a_whole_recipe) {
    tap("32106");
    EXPECT_THAT(text_of("gui_info_desc"), HasSubstr(": </color>Cooking Pot, Pumpkin, Milk, Leek, 20\u00a0min"));
    // Japanese leads with a full-width colon, and no space after it.
    cs_main::sett.lang = "ja";
    tap("32106");
    EXPECT_THAT(text_of("gui_info_desc"), HasSubstr("：</color>"));
    // Back to English before the next tap, which would otherwise be described in Japanese.
    cs_main::sett.lang = "en";
    tap("60004");
    EXPECT_THAT(text_of("gui_info_desc"), Not(HasSubstr("\n")));
}

TEST_F(descriptions, captions_are_cut_by_characters_and_never_read_as_tags) {
    std::string caption;
    // Each of these characters takes three bytes in UTF-8, so the 80 make 240 bytes. A limit
    // counted in bytes would cut the caption short or split a character; only the 81st may give
    // way to the dots.
    for (int i = 0; i < 80; ++i) caption += "あ";
    tap("90900/0/1/" + caption + "い");
    EXPECT_THAT(text_of("gui_info_desc"), HasSubstr(caption + "..."));
    tap("90900/0/1/<color='red'>hi");
    EXPECT_THAT(text_of("gui_info_desc"), Not(HasSubstr("<color='red'>")));
}

TEST_F(descriptions, her_panel_hides_dislikes_and_shows_the_storys_goal) {
    her.topics = {"sports", "nocooking", "knitting"};
    her.score = 148.5f;
    player.mode = game_mode::story;
    cs_hud::f_chara_stats();
    // Joining the columns leaves the split between them out of this test. "nocooking" must be
    // missing from both.
    EXPECT_EQ(text_of("stats_topics1") + text_of("stats_topics2"),
              cs_message::f_gui_string("t-sports") + "\nknitting\n");
    EXPECT_EQ(text_of("stats_score"), "148/150");
    EXPECT_EQ(text_of("stats_likes_text"), "*****");
    const auto hint_shown = [] { return cs_hud::gui_ref.find_deep("stats_likes_hint").active_self(); };
    EXPECT_TRUE(hint_shown()) << "the stars are said to stand for what she has not told";

    her.likes = {"coffee", "pork", "mango"};
    cs_hud::f_chara_stats();
    EXPECT_FALSE(hint_shown());
    // With her likes still filled in, the hint would stay hidden anyway, and the check below would
    // prove nothing about the pillow.
    her.likes.clear();
    cs_main::gui_state = "stats_pillow";
    cs_hud::f_chara_stats();
    EXPECT_FALSE(hint_shown()) << "a pillow has nothing to tell";
}

TEST_F(descriptions, her_likes_are_shared_evenly_between_the_columns) {
    const auto lines = [](const std::string& text) { return std::ranges::count(text, '\n'); };
    struct row {
        int likes, first, second;
    };
    // An odd one out goes to the first column: seven likes fall as four and three.
    for (const row& each : {row{0, 0, 0}, row{1, 1, 0}, row{2, 1, 1}, row{7, 4, 3}, row{11, 6, 5}, row{12, 6, 6}}) {
        her.topics.clear();
        for (int i = 0; i < each.likes; ++i) her.topics.push_back(fmt::format("trait{}", i));
        her.topics.push_back("nosports");  // left out, and so not counted in the share
        cs_hud::f_chara_stats();
        EXPECT_EQ(lines(text_of("stats_topics1")), each.first) << each.likes << " likes";
        EXPECT_EQ(lines(text_of("stats_topics2")), each.second) << each.likes << " likes";
    }
    // In the order that she has them, down the first column and then the second.
    EXPECT_THAT(text_of("stats_topics1"), testing::StartsWith("trait0\n"));
    // The panel still shows the loop's last row, whose twelve likes put trait0 to trait5 in the
    // first column.
    EXPECT_THAT(text_of("stats_topics2"), testing::StartsWith("trait6\n"));
}

}  // namespace
}  // namespace talvik
