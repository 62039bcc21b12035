/*
 * Checks UTF-8 handling, number parsing and printing, and records turned to and from JSON. Records
 * are read in two ways: read_record tolerates unknown keys, while from_json refuses them with a
 * data_error that says where the trouble is.
 */
#include "platform/core/text.h"

#include <gmock/gmock.h>

#include "platform/core/codec.h"

namespace talvik {
namespace {

TEST(text, counts_characters_not_bytes) {
    EXPECT_EQ(text_length("支払é"), 3);
    EXPECT_EQ(text_cut("支払é!", 1, 2), "払é");
    EXPECT_EQ(text_cut("abc", 5, 2), "");
    EXPECT_EQ(to_upper("émile ж"), "ÉMILE Ж");
}

TEST(text, broken_bytes_read_as_replacement_characters) {
    // A three-byte character cut short gives one mark for each of its two bytes; the overlong pair
    // below gives one in all.
    EXPECT_EQ(decode_utf8("a\xe6\x94"), U"a\ufffd\ufffd");
    EXPECT_EQ(decode_utf8("\xc0\xaf"), U"\ufffd");  // an overlong slash
}

TEST(text, numbers_must_be_whole_texts_and_print_short) {
    // The last one is all digits but does not fit an int.
    for (const char* bad : {"", "1x", " 1", "99999999999"}) EXPECT_FALSE(parse_int(bad)) << bad;
    EXPECT_FALSE(parse_float("nan"));
    EXPECT_EQ(float_text(0.1f), "0.1");
    EXPECT_EQ(float_text(55), "55");
}

enum class size { small, large };
TALVIK_ENUM(size, small, large);

struct order {
    std::string dish = "soup";
    float price = 0.1f;
    std::array<int, 2> seats{1, 2};
    size bowl = size::small;
    TALVIK_RECORD(dish, price, seats, bowl);
};

TEST(records, are_one_line_in_the_order_of_their_fields) {
    // The stray byte 0xff comes out as U+FFFD, spelled as three escaped bytes between the raw
    // strings, since raw strings do not read escapes.
    EXPECT_EQ(to_json(order{.dish = "\"tea\"\n\xff"}).dump(), R"({"dish":"\"tea\"\n)"
                                                              "\xef\xbf\xbd"
                                                              R"(","price":0.1,"seats":[1,2],"bowl":"small"})");
}

TEST(records, from_a_players_file_keep_defaults_and_pass_over_unknown_keys) {
    const auto read = read_record<order>(R"({"bowl": "large", "newer": 1})");
    EXPECT_EQ(read.dish, "soup");
    EXPECT_EQ(read.bowl, size::large);
}

TEST(records, errors_name_the_field) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"dsh": "x"})", "unknown field \"dsh\""},
        {R"({"seats": [1]})", "seats: expected 2 values"},
        {R"({"seats": [1, 99999999999]})", "seats: 99999999999 is out of range"},
        {R"({"price": "free"})", "price: expected a number"},
        {R"({"bowl": "vast"})", "bowl: unknown value \"vast\""},
        {"{\n\"dish\" 1}", "line 2"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [source, complaint] : cases) {
        // Parsing happens inside the lambda because the last two sources already fail there,
        // before any field is read.
        EXPECT_THAT([&] { from_json<order>(json::parse(source)); },
                    testing::ThrowsMessage<data_error>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace talvik
