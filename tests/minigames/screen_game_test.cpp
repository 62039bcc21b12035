/*
 * Checks a small flying game shown on a screen, first the flier's motion by itself and then whole
 * games that play themselves. make() builds the screen, hands the game its parts and switches it
 * on; the tests let time pass and read the game's public positions, flags and score. The
 * companion's posture is shared state that keeps a desk game running or stops it, while a copy
 * made with `phone` set is tested without touching it.
 */
#include "companion/cs_chara.h"
#include "minigames/screen_game/cs_flappy_game.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

class screen_game : public scene_test {
protected:
    // The game as the desk's screen holds it, switched on.
    ref<cs_flappy_game> make(bool phone) {
        const object screen = object::create("pf_game_flappy");
        // The screen is off while it is put together, so that the game starts, at the
        // set_active(true) below, with its character, score text and game-over object already
        // assigned.
        screen.set_active(false);
        screen.add<ui_canvas>()->in_world = true;
        screen.add<ui_rect>();
        screen.add<ui_image>();
        const object flier = object::create("character", screen);
        flier.add<cs_flappy_char>();
        const object score = object::create("text_score", screen);
        score.add<ui_rect>();
        score.add<ui_text>();
        const auto game = screen.add<cs_flappy_game>();
        game->character = flier;
        game->text_score = score;
        game->game_over = object::create("game_over", screen);
        game->phone = phone;
        screen.set_active(true);
        return game;
    }
    // The flier's `velocity` serves as its height: falling lowers it as far as `lowest`, and a hop
    // raises it.
    static float height(const ref<cs_flappy_game>& game) { return game->character.get<cs_flappy_char>()->velocity; }
};

TEST_F(screen_game, flier_sinks_and_hops) {
    // This flier belongs to no screen, so nothing but the calls here moves it or makes it hop.
    cs_flappy_char flier;
    for (int frame = 0; frame < 60; ++frame) flier.fly(1.0f / 60);
    EXPECT_NEAR(flier.velocity, -56, 0.01f) << "a second's fall";
    for (int frame = 0; frame < 60; ++frame) flier.fly(1.0f / 60);
    // Exact equality holds because the fall is stopped at the limit: two seconds are enough to
    // reach it.
    EXPECT_EQ(flier.velocity, cs_flappy_char::lowest);
    flier.f_action();
    float top = flier.velocity;
    for (int frame = 0; frame < 60; ++frame) {
        flier.fly(1.0f / 60);
        top = std::max(top, flier.velocity);
    }
    EXPECT_GT(top, cs_flappy_char::lowest + 25) << "a hop lifts it";
    EXPECT_LE(flier.jump, 0) << "and fades within half a second";
}

TEST_F(screen_game, stops_when_she_leaves_the_desk) {
    // Set before make(), since a desk game switches itself off when she is not at the table.
    cs_chara::sit_state = posture::at_table;
    const auto game = make(false);
    EXPECT_TRUE(game->gameactive);
    run_seconds(5);
    EXPECT_TRUE(game->self().active());
    EXPECT_GT(height(game), -61.5f) << "it hops while she plays";

    cs_chara::sit_state = posture::free;
    run_seconds(1);
    EXPECT_FALSE(game->self().active());
    EXPECT_FALSE(game->gameactive);
    cs_chara::sit_state = posture::at_table;
    game->self().set_active(true);
    EXPECT_TRUE(game->gameactive) << "and starts afresh when she sits down again";
}

TEST_F(screen_game, a_placed_copy_plays_on_alone) {
    const auto game = make(true);
    // An unaided flier is at the lowest height within two seconds, so staying above it in 30
    // samples takes hops made by the game itself.
    float lowest = 0;
    for (int second = 0; second < 30; ++second) {
        run_seconds(1);
        lowest = std::min(lowest, height(game));
    }
    EXPECT_TRUE(game->self().active());
    EXPECT_GT(game->score, 0);
    EXPECT_GT(lowest, cs_flappy_char::lowest) << "it hops before it reaches the ground";
}

TEST_F(screen_game, after_a_loss_only_the_clouds_move) {
    const auto game = make(true);
    // Half a second of play comes first, so the positions compared below are those of a game under
    // way.
    run_seconds(0.5f);
    game->f_game_over();
    const vec2 ground = game->ground1, stalks = game->col_row1, clouds = game->clouds1;
    run_seconds(1);
    EXPECT_EQ(game->ground1, ground);
    EXPECT_EQ(game->col_row1, stalks);
    EXPECT_NE(game->clouds1, clouds);
    // With the second above, 2.5 s have passed since the loss, beyond the 2 s pause before a new
    // round.
    run_seconds(1.5f);
    EXPECT_FALSE(game->gameover) << "a new round 2 s later";
    EXPECT_EQ(game->score, 0);
}

TEST_F(screen_game, stalks_come_back_at_a_new_height) {
    const auto game = make(true);
    // The heights vary from round to round, so many starts are needed to test the bounds.
    for (int round = 0; round < 200; ++round) {
        game->f_game_start();
        EXPECT_GE(game->col_row2.y, -15);
        EXPECT_LE(game->col_row2.y, 14);
    }
    // At -31 the row has run out on the left, so the next frame puts it back at 580 with a new
    // height, from a slightly wider range than at the start.
    game->col_row1.x = -31;
    run_frame();
    EXPECT_FLOAT_EQ(game->col_row1.x, 580);
    EXPECT_GE(game->col_row1.y, -18);
    EXPECT_LE(game->col_row1.y, 17);
}

}  // namespace
}  // namespace talvik
