/*
 * Keeps a JSON value as a kind tag beside storage for each kind, and writes it out as text. Typed
 * access goes through `require`, so a wrong kind throws instead of passing for a default. A whole
 * number also fills the fraction field, which lets float reading and mixed comparison use one
 * field for both kinds of number. Writing recurses through lists and records into one shared
 * string.
 */
#include "platform/core/json.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "platform/core/text.h"

namespace talvik {
namespace {

// Indexed by `kind`, so the order must follow the enum.
constexpr std::string_view kind_names[] = {"null",   "true or false", "a whole number", "a number",
                                           "a text", "a list",        "a record"};

void quote(std::string_view text, std::string& out) {
    out += '"';
    for (const char byte : encode_utf8(decode_utf8(text))) {
        if (byte == '"' || byte == '\\') {
            out.append(1, '\\').append(1, byte);
        } else if (byte == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(byte) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(byte));
        } else {
            out += byte;
        }
    }
    out += '"';
}

}  // namespace

json::json() = default;
json::json(bool value) : kind_(kind::boolean), whole_(value) {}
json::json(int value) : json(int64_t{value}) {}
// A float cannot hold every whole number beyond 2^24, so `fraction_` may be rounded: 16777217
// becomes 16777216. `whole_` stays exact.
json::json(int64_t value) : kind_(kind::whole), whole_(value), fraction_(static_cast<float>(value)) {}
json::json(float value) : kind_(kind::fraction), fraction_(value) {}
json::json(std::string value) : kind_(kind::text), text_(std::move(value)) {}
// Without this overload a string literal would pick the bool constructor, because pointer to bool
// is a built-in conversion and beats the one to std::string.
json::json(const char* value) : json(std::string{value}) {}
json::json(const json&) = default;
json::json(json&&) noexcept = default;
json::~json() = default;

// By value, so that a value can be replaced by one of its own parts.
json& json::operator=(json other) noexcept {
    kind_ = other.kind_;
    whole_ = other.whole_;
    fraction_ = other.fraction_;
    text_.swap(other.text_);
    items_.swap(other.items_);
    members_.swap(other.members_);
    return *this;
}

json json::list(std::vector<json> items) {
    json value;
    value.kind_ = kind::list;
    value.items_ = std::move(items);
    return value;
}

json json::record() {
    json value;
    value.kind_ = kind::record;
    return value;
}

void json::require(kind wanted) const {
    if (is(wanted)) return;
    throw data_error(
        fmt::format("expected {}, found {}", kind_names[static_cast<int>(wanted)], text_cut(dump(), 0, 40)));
}

bool json::as_bool() const {
    require(kind::boolean);
    return whole_ != 0;
}

int json::as_int() const {
    constexpr float exact_limit = 1 << 24;
    // A fraction with nothing after the point counts as whole, so 3.0 reads as 3 while 2.5 fails
    // in `require`. From 2^24 on a float may already have been rounded, so it is refused. NaN and
    // infinity fail the limit test as well.
    if (is(kind::fraction) && std::abs(fraction_) < exact_limit && fraction_ == std::floor(fraction_)) {
        return static_cast<int>(fraction_);
    }
    require(kind::whole);
    if (!std::in_range<int>(whole_)) throw data_error(fmt::format("{} is out of range", whole_));
    return static_cast<int>(whole_);
}

float json::as_float() const {
    // A whole number needs no conversion here, as its constructor filled `fraction_`.
    if (!is(kind::whole)) require(kind::fraction);
    return fraction_;
}

const std::string& json::as_text() const {
    require(kind::text);
    return text_;
}

const std::vector<json>& json::items() const {
    require(kind::list);
    return items_;
}

std::vector<json>& json::items() {
    require(kind::list);
    return items_;
}

const std::vector<json::member>& json::members() const {
    require(kind::record);
    return members_;
}

std::vector<json::member>& json::members() {
    require(kind::record);
    return members_;
}

const json* json::find(std::string_view key) const {
    // A linear search, in which the first of several equal keys wins.
    const auto found = std::ranges::find(members_, key, &member::key);
    return found == members_.end() ? nullptr : &found->value;
}

json* json::find(std::string_view key) {
    return const_cast<json*>(std::as_const(*this).find(key));
}

const json& json::at(std::string_view key) const {
    require(kind::record);
    if (const json* value = find(key)) return *value;
    throw data_error(fmt::format("\"{}\" is missing", key));
}

json& json::operator[](std::string_view key) {
    // Null turns into a record, so a fresh value can be filled key by key. For other kinds `find`
    // gives null and `members()` then throws.
    if (is_null()) kind_ = kind::record;
    if (json* value = find(key)) return *value;
    // Adding a member may move the others, so references from earlier calls may not outlive this.
    members().push_back({std::string{key}, {}});
    return members_.back().value;
}

void json::erase(std::string_view key) {
    std::erase_if(members_, [&](const member& entry) { return entry.key == key; });
}

bool json::operator==(const json& other) const {
    // Across kinds, only a whole number and a fraction can be equal. They compare as floats, so
    // 16777217 equals 16777216.0.
    if (kind_ != other.kind_) return is_number() && other.is_number() && fraction_ == other.fraction_;
    // Fields that a kind does not use keep their defaults, so comparing all of them needs no
    // switch.
    return whole_ == other.whole_ && fraction_ == other.fraction_ && text_ == other.text_ && items_ == other.items_ &&
           members_ == other.members_;
}

std::string json::dump() const {
    std::string out;
    dump_to(out);
    return out;
}

void json::dump_to(std::string& out) const {
    switch (kind_) {
        case kind::null: out += "null"; return;
        case kind::boolean: out += whole_ ? "true" : "false"; return;
        case kind::whole: out += std::to_string(whole_); return;
        // JSON has no spelling for infinity either, so it also becomes 0.
        case kind::fraction: out += std::isfinite(fraction_) ? float_text(fraction_) : "0"; return;
        case kind::text: quote(text_, out); return;
        case kind::list:
            out += '[';
            for (const json& item : items_) {
                // The address tells the first item from the rest, so a comma goes before each item
                // but the first.
                if (&item != items_.data()) out += ',';
                item.dump_to(out);
            }
            out += ']';
            return;
        case kind::record:
            out += '{';
            for (const member& entry : members_) {
                if (&entry != members_.data()) out += ',';
                quote(entry.key, out);
                // The argument appends the colon before the call starts, so it comes ahead of the
                // value.
                entry.value.dump_to(out += ':');
            }
            out += '}';
            return;
    }
}

}  // namespace talvik
