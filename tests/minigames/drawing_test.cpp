/*
 * Checks the drawing game from its pixel functions up to the whole screen. The first tests call
 * match, paint_to and with_outline on plain images, where scores and pixels can be worked out by
 * hand. The fixture then opens the game through its confirmation, writes the sheet straight into
 * save_scr and calls f_score before f_save, since saving depends on the score reached in the
 * current opening.
 */
#include "minigames/drawing/cs_crayon.h"
#include "minigames/drawing/cs_img_load.h"
#include "state/activity.h"
#include "support/hud_test.h"

namespace talvik {
namespace {

using namespace drawing;

constexpr pixel red{224, 82, 74, 255}, green{109, 187, 88, 255};

// A picture with a red block on empty paper: 100 x 100 pixels, inside the scored area.
image block_picture() {
    // The block has 10000 pixels, so in the scores below 100 pixels are worth one per cent.
    image picture(side, side, clear);
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 200; ++x) at(picture, x, y) = red;
    return picture;
}

// x1 and y1 are exclusive, so 100 to 200 is 100 pixels wide. Nothing is clipped here: the caller
// keeps the rectangle on the sheet.
void fill(image& sheet, int x0, int y0, int x1, int y1, pixel colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) at(sheet, x, y) = colour;
}

TEST(drawing_sheet, scores_against_the_picture) {
    struct {
        const char* what;
        void (*paint)(image&);
        int score;
    } const cases[] = {
        {"blank", [](image&) {}, 0},
        {"coloured exactly", [](image& sheet) { fill(sheet, 100, 100, 200, 200, red); }, 100},
        {"in the wrong colour", [](image& sheet) { fill(sheet, 100, 100, 200, 200, green); }, 0},
        {"half", [](image& sheet) { fill(sheet, 100, 100, 150, 200, red); }, 50},
        {"then half erased",
         [](image& sheet) {
             fill(sheet, 100, 100, 200, 200, red);
             fill(sheet, 100, 100, 150, 200, clear);
         },
         50},
        {"with a spill outside", [](image& sheet) { fill(sheet, 100, 100, 200, 210, red); }, 90},
        {"only outside", [](image& sheet) { fill(sheet, 250, 250, 400, 400, red); }, -225},
        {"in the margins only", [](image& sheet) { fill(sheet, 0, 0, margin_x, side, red); }, 0},
    };
    // A coloured pixel on empty paper costs as much as a right one earns, with no floor at zero:
    // the spill is 100 x 10 = 1000 pixels, so 100 - 10 = 90, and 150 x 150 = 22500 pixels outside
    // give -225. A wrong colour inside the block just earns nothing.
    const image picture = block_picture();
    for (const auto& each : cases) {
        image sheet(side, side, clear);
        each.paint(sheet);
        EXPECT_EQ(match(picture, sheet), each.score) << each.what;
    }
    // An empty picture has no coloured pixels to take a share of, and an empty sheet matches it
    // fully.
    EXPECT_EQ(match(image(side, side, clear), image(side, side, clear)), 100) << "nothing to colour";
}

TEST(drawing_sheet, fills_the_gap_of_a_fast_stroke) {
    image sheet(side, side, clear);
    stroke pen;
    EXPECT_EQ(paint_to(sheet, pen, {150, 200}, crayon_size, red), 0) << "a stroke's first point";
    // The result counts the dabs put between two points: seven split 64 pixels into eight steps of
    // 8. The row is red from 150 - 8 = 142 to 214 + 7 = 221.
    EXPECT_EQ(paint_to(sheet, pen, {214, 200}, crayon_size, red), 7);
    for (int x = 142; x < 222; ++x) EXPECT_EQ(at(sheet, x, 200), red) << x;
    EXPECT_EQ(at(sheet, 141, 200), clear);
    EXPECT_EQ(paint_to(sheet, pen, {224, 200}, crayon_size, red), 0) << "a step shorter than the brush";

    // A stalled pointer ends the stroke, so the next point starts afresh.
    pen = {};
    EXPECT_EQ(paint_to(sheet, pen, {300, 300}, crayon_size, red), 0);
    // Half way between (224, 200) and (300, 300), where a stroke still joined up would have left
    // colour.
    EXPECT_EQ(at(sheet, 262, 250), clear);
}

TEST(drawing_sheet, keeps_the_outline_over_the_drawing) {
    image sheet(side, side, clear), outline(side, side, clear);
    at(sheet, 100, 100) = red;
    at(sheet, 101, 100) = red;
    at(outline, 101, 100) = {74, 69, 80, 255};
    at(outline, 102, 100) = {74, 69, 80, 255};
    // The four columns hold the four combinations: sheet alone, both, outline alone, neither.
    const image kept = with_outline(sheet, outline);
    EXPECT_EQ(at(kept, 100, 100), red);
    EXPECT_EQ(at(kept, 101, 100), (pixel{74, 69, 80, 255}));
    EXPECT_EQ(at(kept, 102, 100), (pixel{74, 69, 80, 255}));
    EXPECT_EQ(at(kept, 103, 100), clear);
}

class drawing_game : public hud_test {
protected:
    void open() {
        cs_main::req_action = "drawreq";
        confirmation_of("drawreq")->act();
        // Fetched again at each opening, once the confirmation has acted.
        game = cs_crayon::gui_crayon.get<cs_crayon>();
    }
    // The sheet coloured like the sample but for `wrong` of its coloured pixels.
    void colour_all_but(int wrong) {
        game->save_scr = game->spr_colored;
        for (int y = margin_y; y < side - margin_y && wrong > 0; ++y) {
            for (int x = margin_x; x < side - margin_x && wrong > 0; ++x) {
                pixel& each = at(game->save_scr, x, y);
                if (each.a == 0) continue;
                // Opaque, so it counts as coloured; the sample must not have this colour here, or
                // the pixel would still score as right.
                each = {1, 2, 3, 255};
                --wrong;
            }
        }
    }
    // Must walk the same area as colour_all_but, or a share of this count would not give the
    // expected score.
    int coloured_pixels() const {
        int count = 0;
        for (int y = margin_y; y < side - margin_y; ++y)
            for (int x = margin_x; x < side - margin_x; ++x) count += at(game->spr_colored, x, y).a != 0;
        return count;
    }

    ref<cs_crayon> game;
    int& arts = cs_main::player.skills[skill::arts];
};

TEST_F(drawing_game, trains_the_arts_once_an_opening) {
    open();
    EXPECT_EQ(cs_main::gui_state, "crayon");
    EXPECT_EQ(text_of("gui_info/gui_text"), "0 %");
    const int before = arts;
    colour_all_but(0);
    game->f_score();
    EXPECT_EQ(game->final_score, 100);
    EXPECT_EQ(text_of("gui_info/gui_text"), "100 %");
    EXPECT_EQ(arts, before + cs_crayon::arts_reward);
    game->f_score();
    EXPECT_EQ(arts, before + cs_crayon::arts_reward) << "a second time in the same opening";

    cs_hud::f_close_all();
    EXPECT_EQ(cs_main::gui_state, "none");
    open();
    colour_all_but(0);
    game->f_score();
    EXPECT_EQ(arts, before + 2 * cs_crayon::arts_reward) << "after opening it again";
}

TEST_F(drawing_game, keeps_a_drawing_from_ninety_without_training) {
    open();
    const int before = arts;
    // Rounds the tenth up: of 1005 pixels (1005 + 9) / 10 = 101 go wrong, so the share left right
    // never exceeds 90 %.
    colour_all_but((coloured_pixels() + 9) / 10);
    game->f_score();
    ASSERT_EQ(game->final_score, 90);
    EXPECT_EQ(arts, before);
    game->f_save();
    const auto kept = user_files::read(cs_crayon::picture_file);
    ASSERT_TRUE(kept);
    const image picture = image::decode(*kept);
    EXPECT_EQ(picture.width, side);
    EXPECT_EQ(at(picture, 0, 0), clear);
    EXPECT_EQ(said(), "drawsaved");

    // A fresh opening has no score yet, so Save at once cannot put a blank sheet over the kept drawing.
    cs_hud::f_close_all();
    open();
    game->f_save();
    EXPECT_EQ(user_files::read(cs_crayon::picture_file), kept);
    // A fifth wrong leaves about 80 %.
    colour_all_but(coloured_pixels() / 5);
    game->f_score();
    game->f_save();
    EXPECT_EQ(user_files::read(cs_crayon::picture_file), kept) << "below 90 %";
}

TEST_F(drawing_game, says_so_when_the_drawing_cannot_be_written) {
    open();
    colour_all_but(0);
    game->f_score();
    // No folder can be made beneath a plain file, so the save has nowhere to write.
    ASSERT_TRUE(user_files::write("blocker", "x"));
    user_files::set_folder(user_files::folder() / "blocker" / "inside");
    game->f_save();
    EXPECT_EQ(said(), "drawnosave");
}

TEST_F(drawing_game, shows_the_kept_drawing_on_the_easel_from_the_start) {
    image drawing(side, side, clear);
    at(drawing, 200, 200) = red;
    // Written before the easel's component exists, which then has a single frame to show it.
    ASSERT_TRUE(user_files::write(cs_crayon::picture_file, drawing.to_png()));
    const object easel = object::create("canvas_easel");
    easel.add<ui_image>();
    easel.add<cs_img_load>();
    run_frame();
    EXPECT_TRUE(easel.get<ui_image>()->raw);
}

}  // namespace
}  // namespace talvik
