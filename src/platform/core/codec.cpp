/*
 * Defines the write and read halves of the built-in codecs that codec.h declares. One macro
 * produces each pair from two expressions, and the local helpers do the work for vectors,
 * rotations and colours. The `detail` functions are shared with the header's templates and report
 * bad data by throwing `data_error`.
 */
#include "platform/core/codec.h"

#include <fmt/core.h>

namespace talvik {
namespace {

template <class Vector>
json write_vector(const Vector& vector) {
    return detail::write_list(std::span{&vector[0], Vector::length()});
}

// One number stands for all components, as in "scale": 2.
template <class Vector>
Vector read_vector(const json& source) {
    if (source.is_number()) return Vector{source.as_float()};
    detail::require_length(source, Vector::length());
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = source.items()[i].as_float();
    return vector;
}

quat read_rotation(const json& source) {
    // `items()` throws for anything but a list, so a lone number is refused here although
    // `read_vector` would take it. Any length but four goes to the Euler path, which insists on
    // three.
    if (source.items().size() != 4) return from_euler(read_vector<vec3>(source));
    const auto parts = read_vector<vec4>(source);
    // The constructor takes w first, while the data puts it last.
    return glm::normalize(quat{parts.w, parts.x, parts.y, parts.z});
}

color read_color(const json& source) {
    if (const auto parsed = color::parse(source.as_text())) return *parsed;
    detail::refuse_name("colour", source.as_text());
}

}  // namespace

// The expressions are pasted into the bodies, so they can use `value` and `source`. If reading
// throws, the assignment has not happened and `value` is unchanged.
#define CODEC(type, written, read_value)                                     \
    json codec<type>::write(const type& value) {                             \
        return written;                                                      \
    }                                                                        \
    void codec<type>::read(const json& source, type& value, read_context&) { \
        value = read_value;                                                  \
    }

CODEC(bool, value, source.as_bool())
CODEC(int, value, source.as_int())
CODEC(float, value, source.as_float())
CODEC(std::string, value, source.as_text())
CODEC(json, value, source)
CODEC(vec2, write_vector(value), read_vector<vec2>(source))
CODEC(vec3, write_vector(value), read_vector<vec3>(source))
CODEC(vec4, write_vector(value), read_vector<vec4>(source))
CODEC(quat, write_vector(to_euler(value)), read_rotation(source))
CODEC(color, value.to_html(), read_color(source))

void detail::require_length(const json& source, size_t length) {
    if (source.items().size() == length) return;
    throw data_error(fmt::format("expected {} values, found {}", length, source.items().size()));
}

void detail::refuse_name(std::string_view what, std::string_view name) {
    throw data_error(fmt::format("unknown {} \"{}\"", what, name));
}

// Each level adds its key in front as the error unwinds, so a fault in `size` inside `wave` reads
// "wave: size: expected ...".
void detail::rethrow_within(std::string_view key, const data_error& error) {
    throw data_error(fmt::format("{}: {}", key, error.what()));
}

}  // namespace talvik
