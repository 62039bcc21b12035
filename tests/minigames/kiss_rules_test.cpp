/*
 * Holds the kiss game's colour rules against the texts shown for them, so that neither can change
 * without the other.
 */
#include "minigames/kiss/kiss_stages.h"
#include "state/catalogues.h"
#include "support/hud_test.h"

namespace talvik {
namespace {

using kiss_rules = hud_test;

TEST_F(kiss_rules, want_the_colours_that_their_texts_name) {
    // In the order of the kiss::hue values, which index it.
    constexpr std::string_view hues[] = {"yellow", "blue", "green", "pink"};
    const auto texts = localized_texts(cs_main::xml_system.find("dotrules"), "text");
    ASSERT_EQ(texts.size(), kiss::rule::count);
    for (int rule = kiss::rule::all_but_one; rule < kiss::rule::matching_lane; ++rule) {
        const std::string& text = texts[rule - 1];
        for (int hue = 0; hue < kiss::hue::count; ++hue) {
            const bool named = text.find(hues[hue]) != std::string::npos;
            // A text starting with "Only" names the wanted colours, any other the unwanted ones.
            // Named after "Only" gives true == true, wanted; named otherwise gives true == false,
            // unwanted.
            EXPECT_EQ(kiss::wants(rule, 2, hue), named == text.starts_with("Only")) << text << ": " << hues[hue];
        }
    }
    EXPECT_THAT(texts[kiss::rule::matching_lane - 1], testing::HasSubstr("match"));
    EXPECT_TRUE(kiss::wants(kiss::rule::matching_lane, 2, kiss::hue::green));
    EXPECT_FALSE(kiss::wants(kiss::rule::other_lane, 2, kiss::hue::green));
}

}  // namespace
}  // namespace talvik
