/*
 * Handles UTF-8 by decoding it to characters, working on those and encoding them again. Broken
 * input does not stop this, as it decodes to U+FFFD. `split`, `replace_all` and `trim` stay on
 * bytes, which works for ASCII separators because no byte of a longer UTF-8 character is below
 * 0x80. Numbers go through `std::from_chars`, which ignores the locale.
 */
#include "platform/core/text.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace talvik {
namespace {

constexpr char32_t replacement = 0xfffd;

bool is_character(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

// Takes one character, or one broken byte, off the front.
char32_t take_character(std::string_view& text) {
    // The smallest value each length may carry, indexed by size: C0 80 decodes to 0, below 0x80,
    // and so is refused.
    constexpr char32_t lowest_of_size[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto size = static_cast<size_t>(std::countl_one(lead));
    // Only the lead goes until the continuation bytes have been checked, so E2 41 gives U+FFFD and
    // then "A".
    text.remove_prefix(1);
    if (size == 0) return lead;
    if (size == 1 || size > 4 || text.size() < size - 1) return replacement;
    char32_t code = lead & (0x7f >> size);
    for (const char byte : text.substr(0, size - 1)) {
        if ((byte & 0xc0) != 0x80) return replacement;
        code = code << 6 | (byte & 0x3f);
    }
    text.remove_prefix(size - 1);
    return code >= lowest_of_size[size] && is_character(code) ? code : replacement;
}

// The player's own locale must not change what the game computes.
std::string change_case(std::string_view text, wint_t (*change)(wint_t, locale_t)) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // Without C.UTF-8 only ASCII letters change case. The locale is made on the first call and
    // kept for the run.
    static const locale_t locale = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    std::u32string characters = decode_utf8(text);
    for (char32_t& character : characters) character = change(character, locale);
    return encode_utf8(characters);
}

template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // `from_chars` stops at the first foreign character and, for floats, accepts "inf" and "nan";
    // "12px" and "inf" both fail here.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take_character(text);
    return characters;
}

std::string encode_utf8(std::u32string_view characters) {
    constexpr char32_t lead_marks[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (char32_t code : characters) {
        if (!is_character(code)) code = replacement;
        // Counts the continuation bytes: U+20AC needs 2, so the lead is E0 | 2 = E2, followed by
        // 82 and AC.
        int more = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(lead_marks[more] | code >> (6 * more));
        while (more-- > 0) text += static_cast<char>(0x80 | (code >> (6 * more) & 0x3f));
    }
    return text;
}

int text_length(std::string_view text) {
    return static_cast<int>(decode_utf8(text).size());
}

std::string text_cut(std::string_view text, int first, int count) {
    const std::u32string characters = decode_utf8(text);
    // `substr` throws when its start is past the end, but shortens a count that is too long by
    // itself.
    if (first < 0 || count <= 0 || first >= std::ssize(characters)) return {};
    return encode_utf8(characters.substr(first, count));
}

std::string to_upper(std::string_view text) {
    return change_case(text, towupper_l);
}

std::string to_lower(std::string_view text) {
    return change_case(text, towlower_l);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += byte;
        }
    }
    return pieces;
}

std::string replace_all(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would match at 0 for ever. The front is cut off after each match, so
    // inserted text is not searched again: "aa" to "b" in "aaa" gives "ba".
    for (size_t at = 0; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

// The result points into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> parse_int(std::string_view text) {
    return parse_number<int>(text);
}

std::optional<float> parse_float(std::string_view text) {
    return parse_number<float>(text);
}

std::string float_text(float number) {
    return fmt::format("{}", number);
}

}  // namespace talvik
