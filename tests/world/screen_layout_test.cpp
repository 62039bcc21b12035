#include <vector>

#include <gtest/gtest.h>

#include "world/screen_layout.h"

namespace talvik {
namespace {

bool overlap(const ui_box& a, const ui_box& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

const ui_box picture{{0, 0}, {16.0f / 9, 1}};

ui_box card(float x, float y, float width = 0.1f, float height = 0.09f) {
    return {{x - width / 2, y}, {x + width / 2, y + height}};
}

// Screens of tables that stand one behind another from where the player looks: whatever the crowd, none covers
// another once laid out, the nearest never moves, and none moves that met nobody.
TEST(screen_layout, no_screen_covers_another_and_the_nearest_stays) {
    const std::vector<std::vector<ui_box>> rooms{
        {card(0.5f, 0.5f), card(0.53f, 0.51f)},                                       // one just behind another
        {card(0.5f, 0.5f), card(0.5f, 0.5f)},                                         // squarely behind
        {card(0.5f, 0.5f), card(0.55f, 0.5f), card(0.45f, 0.5f), card(0.5f, 0.52f)},  // a row, and one more
        {card(0.3f, 0.5f), card(0.6f, 0.5f), card(0.62f, 0.55f, 0.05f, 0.045f)},      // a far, smaller one
        {card(0.3f, 0.4f), card(0.7f, 0.4f)},                                         // apart already
    };
    for (size_t room = 0; room < rooms.size(); ++room) {
        const auto& cards = rooms[room];
        const std::vector<vec2> moves = screen_layout::apart(cards, {}, 0.01f, picture);
        ASSERT_EQ(moves.size(), cards.size());
        EXPECT_EQ(moves[0], vec2{0}) << room;
        for (size_t i = 0; i < cards.size(); ++i) {
            bool met = false;
            for (size_t j = 0; j < cards.size(); ++j) met = met || (j != i && overlap(cards[i], cards[j]));
            if (!met) EXPECT_EQ(moves[i], vec2{0}) << room << " " << i;
            for (size_t j = i + 1; j < cards.size(); ++j)
                EXPECT_FALSE(overlap(cards[i].moved(moves[i]), cards[j].moved(moves[j])))
                    << room << " " << i << " " << j;
        }
    }
}

// A card just behind another goes the short way: out past the nearer one's nearer edge, not over it, and not the
// long way round.
TEST(screen_layout, a_card_goes_the_least_way) {
    const std::vector<ui_box> cards{card(0.5f, 0.5f), card(0.53f, 0.5f)};
    const std::vector<vec2> moves = screen_layout::apart(cards, {}, 0.01f, picture);
    EXPECT_NEAR(moves[1].x, 0.08f, 1e-5f);
    EXPECT_EQ(moves[1].y, 0);
}

// Where either side would do, it keeps the side that it took the frame before, so that it does not hop across.
TEST(screen_layout, a_card_keeps_its_side_as_the_view_turns) {
    const std::vector<ui_box> cards{card(0.5f, 0.5f), card(0.501f, 0.5f)};
    const std::vector<vec2> fresh = screen_layout::apart(cards, {}, 0.01f, picture);
    EXPECT_GT(fresh[1].x, 0);  // the shorter way, to the right
    const std::vector<vec2> before{vec2{0}, vec2{-0.11f, 0}};
    const std::vector<vec2> kept = screen_layout::apart(cards, before, 0.01f, picture);
    EXPECT_LT(kept[1].x, 0);
}

// At the picture's left edge a card behind another goes right, or up, where it is seen, not out past the edge; and one
// that meets a card only when passed round another, as in a cluster of three, goes past both.
TEST(screen_layout, a_card_stays_in_the_picture_and_passes_round_a_cluster) {
    const std::vector<ui_box> edge{card(0.06f, 0.5f), card(0.05f, 0.5f)};
    const std::vector<vec2> at_edge = screen_layout::apart(edge, {}, 0.01f, picture);
    EXPECT_GE(edge[1].moved(at_edge[1]).low.x, 0);
    const std::vector<ui_box> cluster{card(0.5f, 0.5f), card(0.42f, 0.5f), card(0.46f, 0.5f)};
    const std::vector<vec2> round = screen_layout::apart(cluster, {}, 0.01f, picture);
    EXPECT_EQ(round[2].y, 0);  // beside them, not over them
    EXPECT_FALSE(overlap(cluster[2].moved(round[2]), cluster[0]));
    EXPECT_FALSE(overlap(cluster[2].moved(round[2]), cluster[1].moved(round[1])));
}

}  // namespace
}  // namespace talvik
