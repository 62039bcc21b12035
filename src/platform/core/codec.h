// Values to JSON and back. Numbers, texts, vectors, colours, lists and maps are built in; a struct joins with one
// line, and so does an enum that data files spell by name:
//
//     struct wave { int size = 3; float pause = 1; TALVIK_RECORD(size, pause); };
//     enum class blend { opaque, alpha };
//     TALVIK_ENUM(blend, opaque, alpha);
//
// Any other enum is its number. Any other type gives a `json to_json() const` and a
// `void from_json(const json&, read_context&)`, or specialises `codec`.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/core/color.h"
#include "platform/core/json.h"

// Applies `macro` to each of up to 64 arguments.
#define TALVIK_EACH(macro, ...) __VA_OPT__(TALVIK_SCAN(TALVIK_EACH_STEP(macro, __VA_ARGS__)))
#define TALVIK_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(TALVIK_EACH_AGAIN TALVIK_PARENS(macro, __VA_ARGS__))
#define TALVIK_EACH_AGAIN() TALVIK_EACH_STEP
#define TALVIK_PARENS ()
#define TALVIK_SCAN(...) TALVIK_SCAN16(TALVIK_SCAN16(TALVIK_SCAN16(TALVIK_SCAN16(__VA_ARGS__))))
#define TALVIK_SCAN16(...) TALVIK_SCAN4(TALVIK_SCAN4(TALVIK_SCAN4(TALVIK_SCAN4(__VA_ARGS__))))
#define TALVIK_SCAN4(...) TALVIK_SCAN1(TALVIK_SCAN1(TALVIK_SCAN1(TALVIK_SCAN1(__VA_ARGS__))))
#define TALVIK_SCAN1(...) __VA_ARGS__

#define TALVIK_VISIT_FIELD(name) visit(#name, record.name);
#define TALVIK_RECORD(...)                                                                      \
    template <class Record, class Visit>                                                        \
    static void visit_fields([[maybe_unused]] Record& record, [[maybe_unused]] Visit&& visit) { \
        TALVIK_EACH(TALVIK_VISIT_FIELD, __VA_ARGS__)                                            \
    }                                                                                           \
    using is_record = void

#define TALVIK_ENUM_NAME(name) std::pair{std::string_view{#name}, named::name},
#define TALVIK_ENUM(type, ...)                                         \
    [[maybe_unused]] constexpr auto enum_names(type) {                 \
        using named = type;                                            \
        return std::array{TALVIK_EACH(TALVIK_ENUM_NAME, __VA_ARGS__)}; \
    }                                                                  \
    static_assert(std::is_enum_v<type>)

namespace talvik {

// How a value is being read. The scene extends it to resolve references between objects.
struct read_context {
    virtual ~read_context() = default;
    bool allow_unknown_keys = false;  // a player's files may come from another version; our own data may not
};

template <class T>
struct codec {
    static json write(const T& value) { return value.to_json(); }
    static void read(const json& source, T& value, read_context& context) { value.from_json(source, context); }
};

template <class T>
json to_json(const T& value) {
    return codec<T>::write(value);
}

// Keys that `source` lacks keep what `value` holds. Throws `data_error`.
template <class T>
void from_json(const json& source, T& value, read_context& context) {
    codec<T>::read(source, value, context);
}

template <class T>
T from_json(const json& source) {
    T value{};
    read_context context;
    from_json(source, value, context);
    return value;
}

// Reads a record from a player's file: missing keys keep their defaults, and unknown ones are passed over.
template <class T>
T read_record(std::string_view line) {
    T value{};
    read_context context;
    context.allow_unknown_keys = true;
    from_json(json::parse(line), value, context);
    return value;
}

#define TALVIK_BUILT_IN_CODEC(type)                                       \
    template <>                                                           \
    struct codec<type> {                                                  \
        static json write(const type& value);                             \
        static void read(const json& source, type& value, read_context&); \
    };
// A quaternion is written as Euler angles, and read from those or from x, y, z, w.
TALVIK_EACH(TALVIK_BUILT_IN_CODEC, bool, int, float, std::string, json, vec2, vec3, vec4, quat, color)
#undef TALVIK_BUILT_IN_CODEC

namespace detail {

void require_length(const json& source, size_t length);
[[noreturn]] void refuse_name(std::string_view what, std::string_view name);
[[noreturn]] void rethrow_within(std::string_view key, const data_error& error);

json write_list(const auto& list) {
    json result = json::list();
    for (const auto& item : list) result.items().push_back(to_json(item));
    return result;
}

template <class T>
void read_member(const json::member& source, T& value, read_context& context) try {
    from_json(source.value, value, context);
} catch (const data_error& error) {
    rethrow_within(source.key, error);
}

}  // namespace detail

template <class T>
struct codec<std::vector<T>> {
    static json write(const std::vector<T>& list) { return detail::write_list(list); }
    static void read(const json& source, std::vector<T>& list, read_context& context) {
        list.clear();
        for (const json& item : source.items()) from_json(item, list.emplace_back(), context);
    }
};

template <class T, size_t Length>
struct codec<std::array<T, Length>> {
    static json write(const std::array<T, Length>& list) { return detail::write_list(list); }
    static void read(const json& source, std::array<T, Length>& list, read_context& context) {
        detail::require_length(source, Length);
        for (size_t i = 0; i < Length; ++i) from_json(source.items()[i], list[i], context);
    }
};

template <class T, class Compare>
struct codec<std::map<std::string, T, Compare>> {
    static json write(const std::map<std::string, T, Compare>& map) {
        json result = json::record();
        for (const auto& [key, value] : map) result[key] = to_json(value);
        return result;
    }
    static void read(const json& source, std::map<std::string, T, Compare>& map, read_context& context) {
        map.clear();
        for (const json::member& entry : source.members()) detail::read_member(entry, map[entry.key], context);
    }
};

template <class T>
struct codec<std::optional<T>> {
    static json write(const std::optional<T>& value) { return value ? to_json(*value) : json{}; }
    static void read(const json& source, std::optional<T>& value, read_context& context) {
        value.reset();
        if (!source.is_null()) from_json(source, value.emplace(), context);
    }
};

template <class T>
    requires std::is_enum_v<T>
struct codec<T> {
    static json write(T value) {
        if constexpr (requires { enum_names(value); }) {
            for (const auto& [name, named] : enum_names(value)) {
                if (named == value) return std::string{name};
            }
        }
        return static_cast<int>(value);
    }
    static void read(const json& source, T& value, read_context&) {
        if constexpr (requires { enum_names(value); }) {
            const auto names = enum_names(value);
            const auto found = std::ranges::find_if(names, [&](auto entry) { return entry.first == source.as_text(); });
            if (found == names.end()) detail::refuse_name("value", source.as_text());
            value = found->second;
        } else {
            value = static_cast<T>(source.as_int());
        }
    }
};

// The name that data gives a value of an enum with TALVIK_ENUM.
template <class T>
    requires requires(T value) { enum_names(value); }
std::string_view name_of(T value) {
    for (const auto& [name, named] : enum_names(value)) {
        if (named == value) return name;
    }
    return {};
}

template <class T>
    requires requires { typename T::is_record; }
struct codec<T> {
    static json write(const T& record) {
        json result = json::record();
        T::visit_fields(record, [&](std::string_view key, const auto& field) { result[key] = to_json(field); });
        return result;
    }
    static void read(const json& source, T& record, read_context& context) {
        for (const json::member& entry : source.members()) {
            bool known = context.allow_unknown_keys;
            T::visit_fields(record, [&](std::string_view key, auto& field) {
                if (key != entry.key) return;
                detail::read_member(entry, field, context);
                known = true;
            });
            if (!known) detail::refuse_name("field", entry.key);
        }
    }
};

}  // namespace talvik
