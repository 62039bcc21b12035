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

// Each hung straight over its table, whose point is a card's height under its lower edge.
std::vector<screen_layout::card> over_tables(const std::vector<ui_box>& boxes, const std::vector<vec2>& before = {}) {
    std::vector<screen_layout::card> cards;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const ui_box& box = boxes[i];
        cards.push_back({box, {box.center().x, 2 * box.low.y - box.high.y}, i < before.size() ? before[i] : vec2{0}});
    }
    return cards;
}

std::vector<vec2> lay_out(const std::vector<ui_box>& boxes, const std::vector<vec2>& before = {},
                          const std::vector<ui_box>& kept_clear = {}) {
    return screen_layout::apart(kept_clear, over_tables(boxes, before), 0.01f, picture);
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
        const std::vector<vec2> moves = lay_out(cards);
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
    const std::vector<vec2> moves = lay_out(cards);
    EXPECT_NEAR(moves[1].x, 0.08f, 1e-5f);
    EXPECT_EQ(moves[1].y, 0);
}

// Where either side would do, it keeps the side that it took the frame before, so that it does not hop across. The two
// tables stand in a line from the lens, so that neither side crosses the nearer card's stem.
TEST(screen_layout, a_card_keeps_its_side_as_the_view_turns) {
    const vec2 tables{0.5f, 0.41f};
    const auto lay_out_from = [&](vec2 before) {
        const std::vector<screen_layout::card> cards{{card(0.5f, 0.5f), tables}, {card(0.501f, 0.5f), tables, before}};
        return screen_layout::apart({}, cards, 0.01f, picture);
    };
    EXPECT_GT(lay_out_from(vec2{0})[1].x, 0);  // the shorter way, to the right
    EXPECT_LT(lay_out_from(vec2{-0.11f, 0})[1].x, 0);
}

// At the picture's left edge a card behind another goes right, or up, where it is seen, not out past the edge; and one
// that meets a card only when passed round another, as in a cluster of three, goes past both.
TEST(screen_layout, a_card_stays_in_the_picture_and_passes_round_a_cluster) {
    const std::vector<ui_box> edge{card(0.06f, 0.5f), card(0.05f, 0.5f)};
    const std::vector<vec2> at_edge = lay_out(edge);
    EXPECT_GE(edge[1].moved(at_edge[1]).low.x, 0);
    const std::vector<ui_box> cluster{card(0.5f, 0.5f), card(0.42f, 0.5f), card(0.46f, 0.5f)};
    const std::vector<vec2> round = lay_out(cluster);
    EXPECT_EQ(round[2].y, 0);  // beside them, not over them
    EXPECT_FALSE(overlap(cluster[2].moved(round[2]), cluster[0]));
    EXPECT_FALSE(overlap(cluster[2].moved(round[2]), cluster[1].moved(round[1])));
}

// The card of the table by the lens, whose natural place is over her head, goes aside towards its own table, not to
// whichever side has more room: its table stands to her left, so it goes left, and its stem stays short.
TEST(screen_layout, a_card_that_makes_room_goes_towards_its_table) {
    const ui_box her = card(0.9f, 0.4f, 0.2f, 0.3f);
    for (const float table_x : {0.7f, 1.1f}) {
        const screen_layout::card near{card(0.9f, 0.45f, 0.3f, 0.2f), {table_x, 0.2f}};
        const std::vector<vec2> moves = screen_layout::apart(std::vector{her}, std::vector{near}, 0.01f, picture);
        const ui_box there = near.box.moved(moves[0]);
        EXPECT_FALSE(overlap(there, her)) << table_x;
        EXPECT_EQ(moves[0].x < 0, table_x < 0.9f) << table_x;
        // Still over its table: the stem only drops to it.
        EXPECT_LT(screen_layout::reach(there, near.tie), screen_layout::reach(near.box, near.tie) + 0.01f) << table_x;
    }
}

// What is kept clear, her head and the lamps, never moves, and no card is left over any of it, nor in front of a lamp
// that hangs among the far cards.
TEST(screen_layout, cards_keep_clear_of_her_and_the_lamps) {
    const std::vector<ui_box> kept{card(0.9f, 0.4f, 0.2f, 0.3f), card(0.5f, 0.62f, 0.06f, 0.3f),
                                   card(0.62f, 0.6f, 0.05f, 0.4f)};
    const std::vector<ui_box> cards{card(0.9f, 0.5f, 0.3f, 0.2f), card(0.5f, 0.55f), card(0.6f, 0.5f)};
    const std::vector<vec2> moves = lay_out(cards, {}, kept);
    for (size_t i = 0; i < cards.size(); ++i) {
        for (const ui_box& each : kept) EXPECT_FALSE(overlap(cards[i].moved(moves[i]), each)) << i;
        for (size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(overlap(cards[i].moved(moves[i]), cards[j].moved(moves[j]))) << i << " " << j;
    }
}

// A card at the picture's edge, whose table the picture shows, is never left cut by it nor put out of it: it comes
// wholly in, also where a nearer card stands in its way there.
TEST(screen_layout, no_card_is_cut_by_the_edge) {
    const float wide = picture.high.x;
    const std::vector<std::pair<const char*, std::vector<ui_box>>> cases{
        {"a little past the right edge", {card(wide - 0.03f, 0.5f)}},
        {"a little past the left edge", {card(0.02f, 0.5f)}},
        {"past the top", {card(0.5f, 0.95f)}},
        {"all but a sliver out", {card(wide + 0.045f, 0.5f)}},
        {"behind a nearer one at the edge", {card(wide - 0.06f, 0.5f), card(wide - 0.05f, 0.52f)}},
    };
    for (const auto& [what, cards] : cases) {
        const std::vector<vec2> moves = lay_out(cards);
        for (size_t i = 0; i < cards.size(); ++i) {
            const ui_box there = cards[i].moved(moves[i]);
            EXPECT_FALSE(screen_layout::cut(there, picture)) << what << " " << i;
            EXPECT_FALSE(there.cut_to(picture).empty()) << what << " " << i;
        }
    }
}

// Of two ways round a nearer card that cost about the same, a card takes the one where its stem does not cross the
// nearer one's: crossed stems leave it a guess which table is whose.
TEST(screen_layout, stems_do_not_cross) {
    const auto stem = [](const ui_box& box, vec2 tie) { return std::pair{glm::clamp(tie, box.low, box.high), tie}; };
    const auto side = [](vec2 a, vec2 b, vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    const std::vector<screen_layout::card> cards{{card(0.5f, 0.5f), {0.5f, 0.41f}},
                                                 {card(0.53f, 0.5f), {0.475f, 0.45f}}};
    const std::vector<vec2> moves = screen_layout::apart({}, cards, 0.01f, picture);
    const auto [a0, a1] = stem(cards[0].box.moved(moves[0]), cards[0].tie);
    const auto [b0, b1] = stem(cards[1].box.moved(moves[1]), cards[1].tie);
    const bool crossed = side(a0, a1, b0) * side(a0, a1, b1) < 0 && side(b0, b1, a0) * side(b0, b1, a1) < 0;
    EXPECT_FALSE(crossed) << moves[1].x;
    EXPECT_FALSE(overlap(cards[0].box.moved(moves[0]), cards[1].box.moved(moves[1])));
}

}  // namespace
}  // namespace talvik
