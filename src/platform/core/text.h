// Texts are UTF-8. Lengths, cuts and case count characters, not bytes; a broken byte reads as U+FFFD.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvik {

std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view characters);

int text_length(std::string_view text);
// Up to `count` characters from character `first` on; out of range gives less or nothing.
std::string text_cut(std::string_view text, int first, int count);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

// Always gives at least one piece, and keeps empty ones.
std::vector<std::string> split(std::string_view text, char separator);
std::string replace_all(std::string_view text, std::string_view what, std::string_view with);
std::string_view trim(std::string_view text);

// The whole text must be the number.
std::optional<int> parse_int(std::string_view text);
std::optional<float> parse_float(std::string_view text);
// The shortest text that reads back as the same float: "0.1", "55".
std::string float_text(float number);

bool contains(const auto& list, const auto& wanted) {
    return std::find(std::begin(list), std::end(list), wanted) != std::end(list);
}

struct text_hash : std::hash<std::string_view> {
    using is_transparent = void;
};

// A map by name whose `find` takes any kind of text without copying it.
template <class Value>
using name_map = std::unordered_map<std::string, Value, text_hash, std::equal_to<>>;

}  // namespace talvik
