/*
 * Checks how an item value, a text of slash-separated fields that begins with an id, gives up its
 * quality, count, category and photo file, and how it is matched against a table of ids. Cases
 * build their values from literal text and share no state.
 */
#include "state/item_value.h"

#include <gtest/gtest.h>

namespace talvik {
namespace {

TEST(item_value, bad_fields_read_as_their_defaults_and_empty_ones_as_zero) {
    // The last two columns are the quality and count expected. "31001/" has an empty quality, read
    // as 0, but no count field at all, so the count is 1. 99999999999 does not fit an int and
    // reads as the default. In "3/4/5" both fields are good numbers, yet the defaults come back,
    // so the id decides too.
    const struct {
        const char* text;
        int quality, count;
    } cases[] = {{"31001", 100, 1},
                 {"31001/", 0, 1},
                 {"91001/0/7", 0, 7},
                 {"31001/80/", 80, 0},
                 {"31001/x/y", 100, 1},
                 {"31001/-5/-1", 100, 1},
                 {"31001/99999999999/2", 100, 2},
                 {"3/4/5", 100, 1},
                 {"", 100, 1}};
    for (const auto& [text, quality, count] : cases) {
        EXPECT_EQ(item_value{text}.quality(), quality) << text;
        EXPECT_EQ(item_value{text}.count(), count) << text;
    }
}

TEST(item_value, short_and_malformed_values_have_no_category) {
    for (const char* text : {"", "0", "90", "906", "x0601", "-9060"}) {
        EXPECT_EQ(item_value{text}.category(), category::none) << text;
    }
    EXPECT_EQ(item_value{"90601/0/2"}.category(), category::swim_float);
}

TEST(item_value, tables_list_categories_and_single_ids) {
    // A three-digit entry covers ids that begin with it, as 906 does 90605; a five-digit one
    // covers that id whatever its quality. 90700 shares just the 907 of 90703, so it is not
    // listed.
    constexpr std::string_view table[] = {"906", "90703"};
    EXPECT_TRUE(item_value{"90605"}.listed_in(table));
    EXPECT_TRUE(item_value{"90703/40"}.listed_in(table));
    EXPECT_FALSE(item_value{"90700"}.listed_in(table));
}

TEST(item_value, only_numbers_one_to_five_name_a_photo_file) {
    EXPECT_EQ(item_value{"90900/0/3/hello"}.photo_file(), "kv9m_scr03.png");
    for (const char* text : {"90900", "90900/0/0", "90900/0/6", "90900/0/../x", "90900/0/1.5"}) {
        EXPECT_FALSE(item_value{text}.photo_file()) << text;
    }
}

}  // namespace
}  // namespace talvik
