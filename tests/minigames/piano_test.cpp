#include "minigames/kiss/cs_kiss_dot.h"
#include "minigames/piano/cs_piano.h"
#include "minigames/piano/song.h"
#include "state/catalogues.h"
#include "support/hud_test.h"

namespace talvik {
namespace {

constexpr float unpressed = -1e6f;  // a note that is let fall past the row

// A song played alone on the real panel: the step player drops its notes, and each is pressed on screen when it has
// fallen to its height above the key row.
struct played_song {
    std::string_view steps;
    std::vector<float> press_at;  // canvas units above the row, one for each note in the order they fall
    int empty_presses;            // keys struck on a lane with no note
    std::string_view accuracy, score, message;
    int intimacy, arts;
};

class piano_song : public hud_test {
protected:
    static ref<cs_piano> panel() { return cs_piano::gui_piano.get<cs_piano>(); }

    // Plays `song` through, pressing each note when it is at its height, and returns how many frames it took.
    int play(const played_song& song) {
        constexpr int level = 40, longest = 60 * 60;  // frames
        const auto piano = panel();
        piano->f_piano_start("1");
        piano->music.right = song.steps;
        piano->music.level = level;
        piano->music.step_seconds = 0.5f;
        std::vector<object> seen;
        int empty_left = song.empty_presses, frames = 0;
        while (cs_main::gui_state == "piano" && frames++ < longest) {
            run_frame();
            for (int lane = 0; lane < piano::lanes; ++lane) {
                for (const auto note : piano->lanes.at(lane).get_all_in_children<cs_kiss_dot>()) {
                    if (std::ranges::find(seen, note->self()) == seen.end()) seen.push_back(note->self());
                    const size_t order = std::ranges::find(seen, note->self()) - seen.begin();
                    const float wanted = order < song.press_at.size() ? song.press_at[order] : unpressed;
                    if (note->dot_state != cs_kiss_dot::state::falling || note->pos > wanted) continue;
                    piano->f_click_gui(cs_piano::keys[lane]);
                    if (empty_left == 0) continue;
                    --empty_left;  // a stray key on the farthest lane, just after the first note
                    piano->f_click_gui(cs_piano::keys[piano::lanes - 1]);
                }
            }
        }
        return frames;
    }
};

TEST_F(piano_song, scores_each_press_by_its_notes_height) {
    const played_song songs[] = {
        // 26 above scores 90, 40 below 76, 71 above 45, 8 above 100; a stray key and the chord's 5 are misses. The
        // chord's 3 gives 75.25 %, kept as 75.2.
        {"1 - 2 - 4 - 3+5", {26, -40, 71, 8, unpressed}, 1, "65.2%", "26.1", "scorebad", 2, 1},
        // Exactly 90 is not yet good.
        {"1", {26}, 0, "90%", "36", "scorebad", 4, 1},
        {"1-2-3-4-5-6-7-8-1-2-3-4-5-6-7-8-1-2-3-4", std::vector<float>(20, 8), 0, "100%", "40", "scoregood", 5, 2},
        // Six misses leave 40 %, which she minds.
        {"1-2-3-4-5-6", {}, 0, "40%", "16", "scorebreak", -1, -1},
    };
    const size_t arts = std::ranges::find(skill::names, "arts") - skill::names.begin();
    for (const played_song& song : songs) {
        SCOPED_TRACE(song.steps);
        cs_main::gui_state = "none";
        player.skills[arts] = 10;
        her.score = 20;
        ASSERT_LT(play(song), 3600) << "the song ends once its last note is gone";
        EXPECT_EQ(cs_main::gui_state, "pianotest") << "a free piano after the song";
        EXPECT_EQ(panel()->gui_acc.child("gui_text").get<ui_text>()->text, song.accuracy);
        EXPECT_EQ(panel()->gui_stage_text.get<ui_text>()->text,
                  fmt::format("{}: {}", system_text("score"), song.score));
        EXPECT_EQ(said(), song.message);
        EXPECT_EQ(her.score, 20 + song.intimacy);
        EXPECT_EQ(player.skills[arts], 10 + song.arts);
    }
}

TEST_F(piano_song, reads_chords_and_rests_step_by_step) {
    struct {
        std::string_view part;
        std::vector<std::vector<int>> steps;
    } const parts[] = {
        {"1-2*3", {{1}, {}, {2}, {}, {3}}},
        {"1+3+5-8", {{1, 3, 5}, {}, {8}}},
        {"4+6", {{4, 6}}},  // a chord at the very end plays whole
        {"2+", {{2}}},      // a "+" with nothing after it is dropped
    };
    for (const auto& [text, wanted] : parts) {
        std::string part{text};
        std::vector<std::vector<int>> steps;
        while (!part.empty()) steps.push_back(piano::take_step(part));
        EXPECT_EQ(steps, wanted) << text;
    }
}

TEST_F(piano_song, her_notes_weigh_the_earlier_accuracy_one_note_more) {
    piano::tally duet;
    duet.partner_note(false);
    EXPECT_EQ(duet.accuracy, 750) << "(50 + 100) / 2";
    duet.partner_note(false);
    EXPECT_EQ(duet.accuracy, 667) << "(50 + 75 * 2) / 3, where a note of his would give (75 + 50) / 2";
    duet.player_note(100);
    EXPECT_EQ(duet.accuracy, 778) << "(66.7 * 2 + 100) / 3";
    EXPECT_EQ(duet.played, 1);
}

}  // namespace
}  // namespace talvik
