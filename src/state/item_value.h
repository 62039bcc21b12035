#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/codec.h"
#include "state/codes.h"

namespace talvik {

// What one place that holds an item contains: "0" for nothing, else "id", "id/quality", "id/quality/count" or
// "id/quality/count/caption". The text comes from files that a player can edit, so every reading is tolerant: an empty
// field reads 0, and a missing, malformed, negative or overflowing one reads as the caller's default.
class item_value {
public:
    item_value() = default;
    item_value(std::string_view text) : text_(text.empty() ? "0" : text) {}
    item_value(const std::string& text) : item_value(std::string_view{text}) {}
    item_value(const char* text) : item_value(std::string_view{text}) {}

    const std::string& text() const { return text_; }
    bool empty() const { return text_ == "0"; }
    explicit operator bool() const { return !empty(); }
    void clear() { text_ = "0"; }
    // Compares the whole text: `value == "90001"`. Use `id` to pass over the fields.
    bool operator==(const item_value&) const = default;

    // The first five characters; "0" when empty.
    std::string id() const { return text_.substr(0, id_length); }
    // `none` when empty or malformed.
    talvik::category category() const;
    // The first three characters, as cells and tables spell a category; "0" when empty.
    std::string category_code() const;
    // Anything from the food catalogue.
    bool is_food() const { return text_.starts_with('3'); }
    // Whether a table of categories and ids, such as `cs_main::shelf_disallow`, names this item.
    bool listed_in(std::span<const std::string_view> table) const;

    // Freshness, a cooking result, a charge or a curtain's closure.
    int quality(int fallback = 100) const { return number(1).value_or(fallback); }
    // A stack's size, portions left or a photo's number.
    int count(int fallback = 1) const { return number(2).value_or(fallback); }
    // What the player wrote on it.
    std::string caption() const { return field(3).value_or(""); }
    // Field 1 is the quality.
    std::optional<std::string> field(int index) const;
    std::optional<int> number(int index) const;

    // The same id with only these fields.
    item_value with(int quality) const;
    item_value with(int quality, int count) const;

    // The asset name of its icon.
    std::string icon() const { return "item/i" + id(); }
    // A photo's picture in the data folder; nothing unless its number is 1 to 5.
    std::optional<std::string> photo_file() const;

    json to_json() const { return text_; }
    void from_json(const json& source, read_context&) { *this = source.as_text(); }

private:
    static constexpr size_t id_length = 5;

    std::string text_ = "0";
};

}  // namespace talvik
