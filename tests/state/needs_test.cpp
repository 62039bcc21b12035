/*
 * Decodes one small document, reads it into a needs table and checks points, tools and the
 * no-sitting list, then the leftovers. The sample mixes known entries with a few unknown ones, and
 * its line breaks are part of the test because expected line numbers count them.
 */
#include "state/needs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvik {
namespace {

using testing::ElementsAre;

TEST(needs, the_file_reads_as_written_and_keeps_what_it_does_not_know_with_its_line) {
    // Lines count from the one with the opening index tag, which is 1. Adding or joining lines in
    // the literal shifts the numbers expected below.
    const needs_table table = needs_table::read(catalogue::decode(R"(<index>
  <point kind="100m"> <shirt>60002
      60003</shirt> <bag> 90102 </bag> <pocket>90001</pocket> </point>
  <tool uid="90703" mode="watering_can" stance="metarig|HoldWCan" water="yes" colour="red"/>
  <tool uid="90706" mode="wand" stance="metarig|HoldTennis" swing="metarig|UseTennis" controller="controllers/wand"
        water="no" charm="90804"/>
  <nosit>906
    90703</nosit>
  <spare/>
</index>)")
                                                    .root());
    ASSERT_EQ(table.points.size(), 1);
    const auto& needs = table.points[0].needs;
    ASSERT_EQ(needs.size(), 3);
    EXPECT_EQ(needs[0].place, outfit::shirt);
    EXPECT_THAT(needs[0].items, ElementsAre("60002", "60003"));
    EXPECT_EQ(needs[1].place, needs_table::bag);
    EXPECT_THAT(needs[1].items, ElementsAre("90102"));
    // An unknown place does not drop the need: it stays in its point in document order, with the
    // name as written for a later report. It is not repeated among the strays.
    EXPECT_EQ(needs[2].place, needs_table::unknown_place);
    EXPECT_EQ(needs[2].place_name, "pocket");
    EXPECT_EQ(needs[2].line, 3);

    ASSERT_EQ(table.tools.size(), 2);
    EXPECT_TRUE(table.tools[0].holds_water);
    EXPECT_EQ(table.tools[0].line, 4);
    EXPECT_FALSE(table.tools[1].holds_water);
    EXPECT_EQ(table.tools[1].charm, "90804");
    EXPECT_EQ(table.tools[0].swing, "");
    EXPECT_EQ(table.tools[1].swing, "metarig|UseTennis");
    EXPECT_EQ(table.tools[1].controller, "controllers/wand");
    EXPECT_THAT(table.no_sitting.entries, ElementsAre("906", "90703"));

    std::vector<std::pair<std::string, int>> strays;
    for (const auto& [name, line] : table.strays) strays.emplace_back(name, line);
    EXPECT_THAT(strays, ElementsAre(std::pair{"tool colour", 4}, std::pair{"water=\"no\"", 5}, std::pair{"spare", 9}));
}

}  // namespace
}  // namespace talvik
