#include "platform/ui/text_block.h"

#include <cctype>
#include <numeric>

namespace talvik {
namespace {

constexpr float shrink_step = 0.96f;
constexpr float slack = 0.01f;         // canvas units, so that a text fits the room that it was measured to need
constexpr float below_middle = 0.36f;  // of the size, from a line's middle to its baseline
constexpr float phrase_fill = 0.45f;   // about half the line, that a break between phrases must fill to be preferred

// Closing marks, small kana, the long vowel and the repeat marks lean on what comes before them.
constexpr std::u32string_view never_first =
    U"、。，．！？：；）」』】〕］｝〉》〙〗〟’”｡､｣ー々ゝゞヽヾ・…‥〜"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"!?,.:;)]}%،؛؟";
// Opening marks lean on what follows them.
constexpr std::u32string_view never_last = U"（「『【〔［｛〈《〘〖〝‘“([{";
// Japanese punctuation after which a new phrase begins.
constexpr std::u32string_view phrase_enders = U"、。，．！？」』）】〕］｝〉》〟”…";
// The kana that end a verb's stem where a second verb in kanji follows it, as in 押し続ける: the particle に aside.
constexpr std::u32string_view stem_endings = U"いきしちひみりぎじびぴ";

struct text_line {
    size_t first = 0;
    size_t end = 0;  // without the blanks at which it was broken
    bool right_to_left = false;
};

// Scripts that are written without blanks.
bool breaks_anywhere(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool is_hiragana(char32_t character) {
    return character >= 0x3041 && character <= 0x309F;
}

// A word in katakana, such as a borrowed name, is kept whole where it fits, as it reads as one word.
bool is_katakana(char32_t character) {
    return (character >= 0x30A1 && character <= 0x30FA) || character == 0x30FC ||
           (character >= 0xFF66 && character <= 0xFF9F);
}

bool is_kanji(char32_t character) {
    return (character >= 0x4E00 && character <= 0x9FFF) || (character >= 0x3400 && character <= 0x4DBF) ||
           character == 0x3005;
}

// Letters that join their neighbours: a word in them is never split, as its halves would be drawn unjoined.
bool is_joining(char32_t character) {
    return (character >= 0x0600 && character <= 0x06FF && character != 0x060C && character != 0x061B &&
            character != 0x061F) ||
           (character >= 0x0750 && character <= 0x077F) || (character >= 0xFB50 && character <= 0xFDFF) ||
           (character >= 0xFE70 && character <= 0xFEFF);
}

bool may_break_between(char32_t before, char32_t after) {
    if (after == U' ' || never_first.find(after) != never_first.npos) return false;
    if (is_katakana(before) && is_katakana(after)) return false;
    if (before == U' ' || before == U'-') return true;
    return (breaks_anywhere(before) || breaks_anywhere(after)) && never_last.find(before) == never_last.npos;
}

// Where a Japanese reader's phrase ends, so that a line breaks there rather than inside a word: after punctuation,
// after a particle, where kana give way to a word in kanji or katakana, and before an opening mark.
bool ends_phrase(char32_t earlier, char32_t before, char32_t after) {
    if (phrase_enders.find(before) != phrase_enders.npos) return true;
    if (never_last.find(after) != never_last.npos) return true;
    if (!is_hiragana(before)) return false;
    if (before == U'を') return true;
    // The topic and the direction after a noun, even where kana follow them.
    if ((before == U'は' || before == U'へ') && (is_kanji(earlier) || is_katakana(earlier))) return true;
    // The polite prefixes belong to the word that they come before.
    if (before == U'お' || before == U'ご') return false;
    // One kana between two kanji joins two verbs into one word.
    if (is_kanji(earlier) && is_kanji(after) && stem_endings.find(before) != stem_endings.npos) return false;
    return is_kanji(after) || is_katakana(after) || (after < 0x80 && std::isalnum(static_cast<int>(after)));
}

// A word too long for its line is split where no mark is left leaning on nothing and no joined letters part.
bool may_split_between(char32_t before, char32_t after) {
    return !(is_joining(before) && is_joining(after)) && never_first.find(after) == never_first.npos &&
           never_last.find(before) == never_last.npos && after != U' ';
}

// Widths here are fractions of the text's size, so one shaping serves every size that is tried.
class line_breaker {
public:
    explicit line_breaker(std::u32string_view text) : text_(text), widths_(text.size()) {
        for (size_t first = 0; first <= text.size();) {
            const std::u32string_view paragraph = text.substr(first, text.find(U'\n', first) - first);
            paragraphs_.push_back({first, first + paragraph.size(), is_right_to_left(paragraph)});
            for (const shaped_glyph& glyph : shape(paragraph, paragraphs_.back().right_to_left)) {
                widths_[first + glyph.character] += glyph.advance;
            }
            first += paragraph.size() + 1;
        }
    }

    // Unless `split_words`, a word that is too long sticks out.
    std::vector<text_line> lines(float width, bool split_words) const {
        std::vector<text_line> lines;
        for (const text_line& paragraph : paragraphs_) {
            size_t first = paragraph.first;
            do {
                const size_t next = next_break(first, paragraph.end, width, split_words);
                size_t end = next;
                while (next < paragraph.end && end > first && text_[end - 1] == U' ') --end;
                lines.push_back({first, end, paragraph.right_to_left});
                first = next;
            } while (first < paragraph.end);
        }
        return lines;
    }

    float widest(const std::vector<text_line>& lines) const {
        float most = 0;
        for (const text_line& line : lines) {
            most = std::max(most, std::accumulate(widths_.data() + line.first, widths_.data() + line.end, 0.0f));
        }
        return most;
    }

private:
    size_t next_break(size_t first, size_t end, float width, bool split_words) const {
        size_t last_chance = first;
        size_t last_phrase = first;
        float phrase_used = 0;
        float used = 0;
        for (size_t i = first; i < end; ++i) {
            if (i > first && may_break_between(text_[i - 1], text_[i])) {
                last_chance = i;
                if (ends_phrase(i > first + 1 ? text_[i - 2] : U' ', text_[i - 1], text_[i])) {
                    last_phrase = i;
                    phrase_used = used;
                }
            }
            used += widths_[i];
            if (used <= width || text_[i] == U' ') continue;
            if (last_phrase > first && phrase_used >= width * phrase_fill) return last_phrase;
            if (last_chance > first) return last_chance;
            if (!split_words) continue;
            for (size_t split = i; split > first; --split) {
                if (may_split_between(text_[split - 1], text_[split])) return split;
            }
        }
        return end;
    }

    std::u32string_view text_;
    std::vector<float> widths_;
    std::vector<text_line> paragraphs_;
};

float wrap_width(const text_request& request, float size) {
    return request.wrap ? (request.room.x + slack) / size : INFINITY;
}

float fitting_size(const text_request& request, const line_breaker& breaker) {
    float size = request.size;
    for (; request.min_size > 0 && size * shrink_step >= request.min_size; size *= shrink_step) {
        const std::vector<text_line> lines = breaker.lines(wrap_width(request, size), false);
        // The spacing above the first line and below the last may stick out.
        const float height = size * (1 + request.line_height * static_cast<float>(lines.size() - 1));
        if (breaker.widest(lines) * size <= request.room.x + slack && height <= request.room.y + slack) break;
    }
    return size;
}

float aligned(float room, float used, float fraction) {
    return fraction == 0 ? 0 : (room - used) * fraction;
}

void add_line(text_block& block, const text_request& request, const styled_text& text, text_line line, float middle) {
    const auto characters = std::u32string_view{text.characters}.substr(line.first, line.end - line.first);
    const std::vector<shaped_glyph> glyphs = shape(characters, line.right_to_left);
    float width = 0;
    for (const shaped_glyph& glyph : glyphs) width += glyph.advance * block.size;
    block.extent.x = std::max(block.extent.x, width);

    float pen = aligned(request.room.x, width, align_fraction(request.align).x);
    const vec2 line_end{line.right_to_left ? pen : pen + width, middle};
    std::fill(block.carets.begin() + static_cast<std::ptrdiff_t>(line.first), block.carets.end(), line_end);
    for (const shaped_glyph& glyph : glyphs) {
        const size_t character = line.first + glyph.character;
        const float advance = glyph.advance * block.size;
        const vec2 baseline{pen, middle - below_middle * block.size};
        block.glyphs.push_back({glyph.glyph, baseline + glyph.offset * block.size, text.styles[character]});
        block.carets[character].x = line.right_to_left ? pen + advance : pen;
        pen += advance;
    }
}

}  // namespace

text_block set_text_block(const text_request& request) {
    const styled_text text = read_markup(request.text, request.rich);
    const line_breaker breaker{text.characters};
    text_block block{.carets = std::vector<vec2>(text.characters.size() + 1), .size = fitting_size(request, breaker)};
    const std::vector<text_line> lines = breaker.lines(wrap_width(request, block.size), true);
    const float pitch = block.size * request.line_height;
    block.lines = static_cast<int>(lines.size());
    block.extent.y = pitch * static_cast<float>(block.lines);
    float middle = -aligned(request.room.y, block.extent.y, 1 - align_fraction(request.align).y) - pitch / 2;
    for (const text_line& line : lines) {
        add_line(block, request, text, line, middle);
        middle -= pitch;
    }
    return block;
}

}  // namespace talvik
