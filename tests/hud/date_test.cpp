/*
 * Plays dates through the message box and checks what she talks about, how answers score and how a
 * date ends. begin() enters the date state and starts it; press_box() then moves past a line, and
 * f_step_reply() answers when the box stands at a choice. The score gathers in the box's tempscore
 * and reaches her own score when the date closes. Other tests draw talks directly, without the
 * box.
 */
#include "platform/storage/assets.h"
#include "state/talks.h"
#include "support/hud_test.h"

namespace talvik {
namespace {

class date : public hud_test {
protected:
    static void begin() {
        cs_main::gui_state = "date";
        box().f_date_start();
    }

    static void press_box() {
        run_steps(11);
        box().f_message_confirm();
    }

    static cs_message& box() { return *cs_message::box(); }
};

TEST_F(date, in_the_story_she_talks_only_about_her_own_traits_and_ends_with_the_guess) {
    player.mode = game_mode::story;
    // The loop counts in player.gfref itself, because plan_date() and partner() take no argument
    // and follow the current girl.
    for (player.gfref = girl_slot::first_named; player.gfref <= girl_slot::last_named; ++player.gfref) {
        word_list names = date_talk::plan_date();
        // The closing guess is counted too, so 6 to 11 names mean 5 to 10 talks about traits.
        EXPECT_THAT(names.size(), testing::AllOf(testing::Gt(5u), testing::Le(11u)));
        EXPECT_EQ(names.back(), date_talk::food_guess);
        names.pop_back();
        for (const std::string& name : names) {
            const talk_file talk = talk_file::named(name);
            EXPECT_THAT(cs_main::partner().topics, testing::Contains(testing::AnyOf(talk.first, talk.second)));
        }
    }
}

TEST_F(date, opposite_traits_reward_opposite_answers) {
    const auto prefers_first = [](const char* trait) {
        her.topics = {trait};
        // The same seed before each draw gives the same exchange, so a change in the better answer
        // can come only from her trait.
        seed_random(3);
        const date_talk talk = date_talk::draw("ab_city-nature").value();
        return talk.answers[0].score > talk.answers[1].score;
    };
    EXPECT_NE(prefers_first("city"), prefers_first("nature"));
    // A girl with neither trait prefers the same answer as one with the first trait of the pair.
    EXPECT_EQ(prefers_first("city"), prefers_first("neither"));
}

// Her line, both answers and her side's replies come from one exchange's translation; the scores stay with the answers.
TEST_F(date, a_talk_speaks_the_chosen_language_on_her_side) {
    const auto file = load_asset<catalogue>("talks/ab_city-nature");
    her.topics = {"nature"};
    cs_main::sett.lang = "ar";
    for (int draw = 0; draw < 8; ++draw) {
        const date_talk talk = date_talk::draw("ab_city-nature").value();
        const auto said = [&](const xml_element* item) { return (*item)["ar"]["text"].text == talk.line; };
        // The talk does not tell which exchange it came from, so the exchange is found again by
        // her line.
        const auto entries = file->entries();
        const auto found = std::ranges::find_if(entries, said);
        ASSERT_NE(found, entries.end()) << talk.line;
        const xml_element& item = **found;
        // Nature is the second trait of the pair, so her side is b. Choices and replies are read
        // from under the language, the reactions from outside it, as emotion/score. The same index
        // must match in all three lists, or an answer would earn another one's score.
        const auto choices = item["ar"].all("choice");
        const auto replies = item["ar"]["b"].all("reply");
        const auto reactions = item["b"].all("reaction");
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(talk.answers[i].text, choices[i]->text);
            EXPECT_EQ(talk.answers[i].reply, replies[i]->text);
            EXPECT_EQ(fmt::format("{}/{}", talk.answers[i].emotion, talk.answers[i].score), reactions[i]->text);
        }
    }
}

TEST_F(date, the_guess_rewards_her_favourite_wherever_it_stands) {
    her.favfood = {"30001"};
    int times_at[2] = {};
    for (int i = 0; i < 80; ++i) {
        const auto talk = date_talk::draw("xml-favfood");
        // A draw may give no talk. Should all 80 do so, both counts stay 0 and the last check
        // fails.
        if (!talk) continue;
        // The favourite's place is known only from the scores: if answer 1 scores higher, right is
        // 1 and 1 - right is the other answer.
        const size_t right = talk->answers[0].score > talk->answers[1].score ? 0 : 1;
        EXPECT_EQ(talk->answers[right].text, cs_main::f_item_name("30001"));
        EXPECT_NE(talk->answers[1 - right].text, talk->answers[right].text);
        ++times_at[right];
    }
    EXPECT_THAT(times_at, testing::Each(testing::Gt(0)));

    // When the whole ice cream list is her favourite, there is no guess to offer and the draw
    // comes back empty, which callers must expect.
    her.favfood.assign(cs_main::icecream_array.begin(), cs_main::icecream_array.end());
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(date_talk::draw("xml-favfood"));
}

TEST_F(date, with_nothing_to_talk_about_it_ends_at_no_cost) {
    player.mode = game_mode::story;
    player.gfref = girl_slot::pillow;
    // A value other than zero, so that a reset would show as well as a charge.
    cs_main::kiss_counter = 50;
    begin();
    EXPECT_EQ(cs_main::gui_state, "none");
    EXPECT_EQ(cs_main::kiss_counter, 50);
}

TEST_F(date, an_answer_scores_once_and_the_box_cannot_skip_it) {
    begin();
    press_box();
    // The first press brings up the choice; this second one must leave the box there.
    press_box();
    ASSERT_EQ(box().date_step, cs_message::date_phase::choice);
    box().f_step_reply();
    const float score = box().tempscore;
    // A score of 0 would stay 0 when added twice and prove nothing below.
    ASSERT_NE(score, 0);
    box().f_step_reply();
    EXPECT_EQ(box().tempscore, score);
}

TEST_F(date, she_cuts_it_short_below_minus_one) {
    begin();
    for (const float score : {-1.0f, -2.0f}) {
        EXPECT_EQ(said(), "");
        press_box();
        box().f_step_reply();
        // Replaces whatever the reply scored, to meet the bound exactly: -1 still leads to another
        // talk, -2 ends the date with datebad. Her score then ends at -2, not -3, as the first
        // value was overwritten.
        box().tempscore = score;
        press_box();
    }
    EXPECT_EQ(said(), "datebad");
    press_box();
    EXPECT_EQ(cs_main::gui_state, "none");
    EXPECT_EQ(her.score, -2);
}

TEST_F(date, other_messages_do_not_use_up_the_confession) {
    player.gfref = 2;
    cs_main::gui_state = "final";
    const word_list lines = cs_message::lines_of("confession2");
    box().begin_confession();
    cs_message::f_gui_message("notnow");
    // The first line is up from the start, so n lines take n - 1 presses. The achievement must be
    // missing before each press and present once the last line shows; a count that also ran on for
    // the notnow message would give it a line early.
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_FALSE(cs_main::sett.achievements[2]);
        press_box();
        EXPECT_EQ(text_of("gui_mess_text"), lines[i]);
    }
    EXPECT_EQ(cs_main::sett.achievements[2], "90606");
}

}  // namespace
}  // namespace talvik
