#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace talvik {

// Thrown when a file or a value is not what its reader expects. The message is meant for whoever edits the file.
struct data_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value. Records keep the order of their keys, and fractions are floats. Asking for the wrong kind of
// value throws `data_error`.
class json {
public:
    enum class kind : uint8_t { null, boolean, whole, fraction, text, list, record };
    struct member;

    json();
    json(bool value);
    json(int value);
    json(int64_t value);
    json(float value);
    json(std::string value);
    json(const char* value);
    json(const json&);
    json(json&&) noexcept;
    json& operator=(json other) noexcept;
    ~json();

    static json list(std::vector<json> items = {});
    static json record();
    // Accepts comments. Throws `data_error`, with the line.
    static json parse(std::string_view source);
    // One compact line. Broken UTF-8 is replaced, and NaN is written as 0.
    std::string dump() const;

    bool is(kind wanted) const { return kind_ == wanted; }
    bool is_null() const { return is(kind::null); }
    bool is_text() const { return is(kind::text); }
    bool is_list() const { return is(kind::list); }
    bool is_record() const { return is(kind::record); }
    bool is_number() const { return is(kind::whole) || is(kind::fraction); }

    bool as_bool() const;
    int as_int() const;
    float as_float() const;
    const std::string& as_text() const;
    const std::vector<json>& items() const;
    std::vector<json>& items();
    const std::vector<member>& members() const;
    std::vector<member>& members();

    // Null when this is not a record or lacks the key.
    const json* find(std::string_view key) const;
    json* find(std::string_view key);
    const json& at(std::string_view key) const;
    // Adds the key when it is missing.
    json& operator[](std::string_view key);
    void erase(std::string_view key);

    // Numbers compare by value: 1 equals 1.0.
    bool operator==(const json& other) const;

private:
    void require(kind wanted) const;
    void dump_to(std::string& out) const;

    kind kind_ = kind::null;
    int64_t whole_ = 0;
    float fraction_ = 0;
    std::string text_;
    std::vector<json> items_;
    std::vector<member> members_;
};

struct json::member {
    std::string key;
    json value;

    bool operator==(const member&) const = default;
};

}  // namespace talvik
