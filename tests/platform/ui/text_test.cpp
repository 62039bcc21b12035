#include "platform/core/text.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/text_block.h"
#include "platform/ui/ui_test.h"

namespace talvik {
namespace {

using text = ui_test;

text_block set(std::string text, vec2 room = vec2{INFINITY}, float min_size = 0) {
    return set_text_block({.text = std::move(text), .room = room, .size = 40, .min_size = min_size});
}

TEST_F(text, tags_colour_their_span_and_anything_else_is_shown) {
    const styled_text tagged = read_markup("a<color='yellow'>b<color='#FF98B4FF'>c</color>d</color>e", true);
    ASSERT_EQ(tagged.characters, U"abcde");
    EXPECT_EQ(tagged.styles[2].tint, color::parse("#ff98b4"));
    EXPECT_EQ(tagged.styles[3].tint, color::parse("yellow"));
    EXPECT_FALSE(tagged.styles[4].tint);

    const std::pair<std::string, std::u32string> cases[] = {
        {"<color='red'>open", U"open"}, {"x</color>", U"x"},     {"1 < 2 <3", U"1 < 2 <3"},
        {"<color='", U"<color='"},      {"a\xff<", U"a\uFFFD<"}, {"<color=no>", U"<color=no>"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(read_markup(source, true).characters, shown) << source;
}

TEST_F(text, a_typed_name_shows_as_typed) {
    const std::string name = "<b>Ann</color>";
    const text_block plain = set_text_block({.text = name, .room = vec2{INFINITY}, .size = 40, .rich = false});
    EXPECT_NEAR(set(literal_text(name)).extent.x, plain.extent.x, 1);
}

TEST_F(text, every_script_and_sign_has_a_glyph) {
    for (const auto& placed : set("Talvik é ¥ ￥ 点 支払 ♫ ◥ ひらがな 设置语言 مرحبًا Привет").glyphs) {
        EXPECT_NE(placed.glyph.index, 0u);
    }
}

TEST_F(text, lines_break_within_the_room) {
    for (const char* sentence : {"a walk in the park before class", "今日はいい天気ですね、公園へ行きましょう。",
                                 "Unbreakablelongestwordofall", "صباح الخير يا صديقتي العزيزة جدا"}) {
        const text_block block = set(sentence, {220, INFINITY});
        EXPECT_GT(block.lines, 1) << sentence;
        EXPECT_LE(block.extent.x, 220.1f) << sentence;
    }
    const text_block japanese = set("あいう。え", {125, INFINITY});
    EXPECT_EQ(japanese.carets[2].y, japanese.carets[3].y) << "a full stop never begins a line";
}

TEST_F(text, arabic_joins_and_begins_at_the_top_right) {
    const text_block word = set("ببب");
    EXPECT_NE(word.glyphs.front().glyph, word.glyphs.back().glyph);
    const text_block wrapped = set("صباح الخير يا صديقتي", {220, INFINITY});
    EXPECT_GT(wrapped.carets[0].x, wrapped.carets[5].x);
    EXPECT_GT(wrapped.carets.front().y, wrapped.carets.back().y);
}

TEST_F(text, a_left_to_right_mark_keeps_a_minus_before_its_digits_among_arabic_letters) {
    const text_block bare = set("الطاقة : -1");
    EXPECT_GT(bare.carets[9].x, bare.carets[10].x) << "without the mark the minus is drawn after the digit";
    const text_block marked = set("الطاقة : \u200E-1");
    EXPECT_LT(marked.carets[10].x, marked.carets[11].x);
    EXPECT_NEAR(marked.extent.x, bare.extent.x, 1) << "the mark takes no room";
}

TEST_F(text, a_latin_name_at_the_start_of_an_arabic_sentence_is_kept_apart_from_its_direction) {
    const text_block bare = set("Mia بعيدة");
    EXPECT_LT(bare.carets[0].x, bare.carets[5].x) << "without isolating it the line is laid out from the left";
    const text_block isolated = set(isolated_text("Mia") + " بعيدة");
    EXPECT_GT(isolated.carets[1].x, isolated.carets[6].x) << "the sentence starts at the right, the name first";
    EXPECT_LT(isolated.carets[1].x, isolated.carets[2].x) << "and the name still reads from the left";
    EXPECT_NEAR(isolated.extent.x, bare.extent.x, 1) << "the isolates take no room";
}

TEST_F(text, shrinks_to_fit_rather_than_split_a_word) {
    const text_block block = set("Electronics", {150, 200}, 12);
    EXPECT_EQ(block.lines, 1);
    EXPECT_THAT(block.extent.x, testing::AllOf(testing::Gt(140), testing::Le(150.1f)));
    // A word in katakana is one word too, though the script around it breaks anywhere.
    const text_block coffee = set("ブラックコーヒー", {280, 200}, 12);
    EXPECT_EQ(coffee.lines, 1);
    EXPECT_LE(coffee.extent.x, 280.1f);
}

TEST_F(text, a_word_in_katakana_moves_to_the_next_line_whole) {
    const text_block block = set("あたたかいブラックコーヒー", {330, INFINITY});
    EXPECT_EQ(block.lines, 2);
    EXPECT_GT(block.carets[4].y, block.carets[5].y) << "the word begins the second line";
    EXPECT_EQ(block.carets[5].y, block.carets[12].y);
    const text_block long_word = set("ブラックコーヒーブラックコーヒー", {200, INFINITY});
    EXPECT_GT(long_word.lines, 1) << "a word longer than the line still breaks";
    EXPECT_LE(long_word.extent.x, 200.1f);
}

// The text with a bar where each line after the first begins, set in a room as wide as `letters` of its first.
std::string broken(const std::string& text, float letters) {
    const std::u32string characters = decode_utf8(text);
    const float letter = set(encode_utf8(characters.substr(0, 1))).extent.x;
    const text_block block = set(text, {(letters * letter) + 1, INFINITY});
    std::u32string shown;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && block.carets[i].y != block.carets[i - 1].y) shown += U'|';
        shown += characters[i];
    }
    return encode_utf8(shown);
}

TEST_F(text, japanese_breaks_between_phrases_and_never_leaves_a_mark_leaning_on_nothing) {
    const struct {
        const char* text;
        float letters;
        const char* lines;
    } table[] = {
        // Rather than inside a word, after the topic or before a word in kanji.
        {"今日はいい天気ですね。", 8, "今日はいい|天気ですね。"},
        {"公園でお弁当を食べましょう", 8, "公園でお弁当を|食べましょう"},
        // Two verbs joined by a stem's kana are one word; a particle between two words in kanji still parts them.
        {"ボタンを押し続けてください", 9, "ボタンを押し続けて|ください"},
        {"思い出を思い出す日です", 7, "思い出を|思い出す日です"},
        {"大学に行きます", 4, "大学に|行きます"},
        // A small ke is part of its count; an opening bracket goes with what it opens.
        {"あと一ヶ月", 3, "あと|一ヶ月"},
        {"あいう［えお］", 4, "あいう|［えお］"},
        {"本日〔祝日〕休み", 4, "本日|〔祝日〕|休み"},
        // A long vowel or a small tsu never begins a line, even in a word too long for one.
        {"スーパーマーケット", 3, "スー|パー|マー|ケット"},
    };
    for (const auto& [text, letters, lines] : table) EXPECT_EQ(broken(text, letters), lines) << text;
}

TEST_F(text, an_arabic_word_is_never_split_and_keeps_its_letters_joined) {
    const std::u32string word = U"والمستشفيات";
    const text_block whole = set(encode_utf8(word));
    const text_block narrow = set(encode_utf8(word), {whole.extent.x / 3, INFINITY});
    EXPECT_EQ(narrow.lines, 1) << "it sticks out rather than part its letters";
    ASSERT_EQ(narrow.glyphs.size(), whole.glyphs.size());
    for (size_t i = 0; i < whole.glyphs.size(); ++i) EXPECT_EQ(narrow.glyphs[i].glyph, whole.glyphs[i].glyph) << i;

    // Where the question fits but for its mark, the mark goes down with the last word.
    const text_block question = set("ما اسمك ؟", {set("ما اسمك").extent.x + 1, INFINITY});
    EXPECT_EQ(question.lines, 2);
    EXPECT_EQ(question.carets[6].y, question.carets[8].y) << "a question mark never begins a line";
}

TEST_F(text, glyphs_share_small_pages_and_one_too_large_for_them_gets_a_large_one) {
    const font_glyph letter = shape(U"W", false).at(0).glyph;
    // Each at its page's own scale, where the glyph's pixels and its place on the page agree.
    const auto check = [&](int pixels, int page) {
        const atlas_glyph found = find_glyph({.glyph = letter, .size = 4 * pixels});
        ASSERT_TRUE(found.page) << pixels << " pixels";
        EXPECT_EQ(found.page.size(), ivec2(page)) << pixels << " pixels";
        EXPECT_EQ(found.uv.size() * static_cast<float>(page), found.pixels.size()) << pixels << " pixels";
        EXPECT_GT(found.pixels.size().y, 0.6f * static_cast<float>(pixels)) << pixels << " pixels";
    };
    check(40, 512);
    check(700, 1024);
    check(41, 1024);  // on the large page, while it has room
}

}  // namespace
}  // namespace talvik
