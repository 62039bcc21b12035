/*
 * Takes an item's slash-separated text apart and builds new texts from its id. Quality, count and
 * a photo's file name rest on number, which reads through field, while the category is cut from
 * the front of the text without splitting.
 */
#include "state/item_value.h"

#include <fmt/core.h>

#include "platform/core/text.h"

namespace talvik {

category item_value::category() const {
    // "30006/80" has the code "300" and so category 300; unreadable or negative codes become 0.
    return static_cast<talvik::category>(std::max(0, parse_int(category_code()).value_or(0)));
}

std::string item_value::category_code() const {
    constexpr size_t code_length = 3;
    return text_.size() > code_length ? text_.substr(0, code_length) : "0";
}

bool item_value::listed_in(std::span<const std::string_view> table) const {
    return contains(table, category_code()) || contains(table, id());
}

std::optional<std::string> item_value::field(int index) const {
    // Text no longer than an id has no fields to offer, so even index 0 gives nothing for it.
    if (text_.size() <= id_length) return {};
    const auto fields = split(text_, '/');
    if (index < 0 || index >= std::ssize(fields)) return {};
    return fields[static_cast<size_t>(index)];
}

std::optional<int> item_value::number(int index) const {
    const auto digits = field(index);
    // The leading zero makes an empty field 0, and a signed one malformed.
    return digits ? parse_int("0" + *digits) : std::nullopt;
}

item_value item_value::with(int quality) const {
    return fmt::format("{}/{}", id(), quality);
}

item_value item_value::with(int quality, int count) const {
    return fmt::format("{}/{}/{}", id(), quality, count);
}

std::optional<std::string> item_value::photo_file() const {
    constexpr int most_photos = 5;
    // The default of 0 makes a photo without a number fail the range check.
    const int photo = count(0);
    if (photo < 1 || photo > most_photos) return {};
    return fmt::format("kv9m_scr0{}.png", photo);
}

}  // namespace talvik
