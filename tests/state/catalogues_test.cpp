/*
 * Puts small XML tables in place of the game's catalogues and checks the texts, names and lists
 * that cs_main draws from them. The language is shared state in cs_main::sett.lang, so tests set
 * it before the call that depends on it; names already stored in the roster are rewritten by
 * name_roster. The completeness and version tests use the texts as the fixture leaves them.
 */
#include "state/catalogues.h"

#include "hud/cs_message.h"
#include "support/rules_test.h"

namespace talvik {
namespace {

using catalogues = rules_test;

TEST_F(catalogues, english_stands_in_for_missing_translations_and_unknown_languages) {
    cs_main::xml_food = catalogue::decode(
        "<index><item><uid>31001</uid><name>Bun</name><text>Soft</text><ja><name>パン</name></ja></item></index>");
    cs_main::sett.lang = "ja";
    // Only the part before the first slash names the item. The Japanese entry has a name but no
    // text, so the description comes from the English one.
    EXPECT_EQ(cs_main::f_item_name("31001/80/2"), "パン");
    EXPECT_EQ(cs_main::f_item_desc("31001"), "Soft");
    // Here name is a tag in the item but no language, and the last value is XPath syntax; both
    // must be handled as unknown languages.
    for (const char* language : {"fr", "", "name", "ja']|//*['"}) {
        cs_main::sett.lang = language;
        EXPECT_EQ(cs_main::f_item_name("31001"), "Bun") << language;
    }
    EXPECT_EQ(cs_main::f_item_name("3 or 1"), "...");
    EXPECT_EQ(cs_message::f_gui_string("no such key"), "error");
}

TEST_F(catalogues, drinks_and_snacks_stay_off_the_cafe_menu) {
    cs_main::xml_recipes = catalogue::decode(
        "<index><item><uid>33001</uid></item><item><uid>30001</uid></item><item><uid>31001</uid></item></index>");
    cs_main::f_build_rbook();
    EXPECT_THAT(cs_main::recipes, testing::ElementsAre("33001", "30001", "31001"));
    EXPECT_THAT(cs_main::recipescafe, testing::ElementsAre("33001"));
}

TEST_F(catalogues, completeness_is_counted_from_the_texts) {
    const std::string figure = cs_main::f_lang_stats("ja");
    ASSERT_TRUE(figure.ends_with('%'));
    EXPECT_THAT(parse_float(figure.substr(0, figure.size() - 1)).value(),
                testing::AllOf(testing::Gt(1), testing::Le(100)));
    EXPECT_EQ(cs_main::f_lang_stats("en"), "100%");
    EXPECT_EQ(cs_main::f_lang_stats("xx"), "error");
    EXPECT_EQ(cs_main::f_lang_stats("name"), "error");
}

TEST_F(catalogues, a_weekday_translation_needs_all_seven_names) {
    cs_main::xml_system = catalogue::decode(
        "<index><item><uid>weekday</uid><text>1</text><text>2</text><text>3</text><text>4</text><text>5</text>"
        "<text>6</text><text>7</text><ja><text>月</text></ja></item></index>");
    cs_main::sett.lang = "ja";
    // Days count from 1 and wrap by seven: 14 gives the seventh name, 15 the first, and 0 the
    // seventh again. The Japanese entry has one name of seven, so it is passed over whole, even on
    // day 1.
    for (const auto& [day, name] : {std::pair{1, "1"}, {14, "7"}, {15, "1"}, {0, "7"}}) {
        player.daycount = day;
        EXPECT_EQ(cs_main::f_weekday_update(), name) << day;
    }
}

TEST_F(catalogues, money_is_written_as_each_language_writes_it) {
    cs_main::xml_system = catalogue::decode(
        "<index><item><uid>money</uid><text>[[]] ¥</text><ja><text>[[]]円</text></ja></item></index>");
    for (const auto& [language, shown] : {std::pair{"en", "-700 ¥"}, {"ja", "-700円"}, {"fr", "-700 ¥"}}) {
        cs_main::sett.lang = language;
        EXPECT_EQ(money_text(-700), shown) << language;
    }
}

// The unnamed companion's name follows the language, as a townsperson's does; a name that the player gave her stays.
TEST_F(catalogues, a_name_from_the_table_follows_the_language_and_a_given_one_stays) {
    cs_main::xml_names = catalogue::decode(
        "<index><item><uid>Yumi</uid><text>Yumi</text><ja><text>ユミ</text></ja><ar><text>يومي</text></ar></item>"
        "</index>");
    cs_main::sett.lang = "ja";
    cs_main::f_girls_clear();
    std::string& hers = cs_main::girls[girl_slot::created].name;
    EXPECT_EQ(hers, "ユミ");
    for (const auto& [language, shown] : {std::pair{"ar", "يومي"}, {"en", "Yumi"}, {"ja", "ユミ"}}) {
        cs_main::sett.lang = language;
        // The stored name is a translation, ユミ when the loop starts, so it has to be recognised in
        // whatever language it was last written before it can be replaced.
        cs_main::name_roster();
        EXPECT_EQ(hers, shown) << language;
    }
    hers = "Mia";
    cs_main::name_roster();
    EXPECT_EQ(hers, "Mia");
    EXPECT_EQ(person_name("Nobody"), "Nobody");
}

// The version labels read their words from the texts, so each language must carry the number that the code is at.
TEST_F(catalogues, every_language_labels_the_version_that_the_game_is) {
    const std::string_view number = cs_main::version.substr(cs_main::version.rfind(' ') + 1);
    EXPECT_EQ(cs_message::f_gui_string("version"), cs_main::version);
    for (const char* language : {"ja", "ar"}) {
        cs_main::sett.lang = language;
        const std::string label = cs_message::f_gui_string("version");
        // The space before the number makes it match whole: a label ending in 11.2 does not pass
        // for 1.2.
        EXPECT_TRUE(label.ends_with(fmt::format(" {}", number))) << language << ": " << label;
        EXPECT_NE(label, cs_main::version) << language;
    }
}

}  // namespace
}  // namespace talvik
