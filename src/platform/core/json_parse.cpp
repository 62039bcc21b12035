/*
 * Parses text with nlohmann::json, then copies the tree recursively into the `json` class. The
 * ordered map keeps keys in file order, and the library's exceptions are turned into `data_error`.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace talvik {
namespace {

using source_json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, int64_t, uint64_t, float>;

constexpr int deepest = 100;  // a hostile file must not overflow the stack

json convert(const source_json& source) {
    if (source.is_boolean()) return source.get<bool>();
    // This has to come before the integer test, which also accepts unsigned numbers: a value above
    // INT64_MAX would not fit int64_t. It becomes a rounded float instead.
    if (source.is_number_unsigned() && source.get<uint64_t>() > INT64_MAX) return source.get<float>();
    if (source.is_number_integer()) return source.get<int64_t>();
    if (source.is_number_float()) return source.get<float>();
    if (source.is_string()) return source.get<std::string>();
    if (source.is_null()) return {};
    json result = source.is_array() ? json::list() : json::record();
    for (auto item = source.begin(); item != source.end(); ++item) {
        if (source.is_array()) {
            result.items().push_back(convert(*item));
        } else {
            result.members().push_back({item.key(), convert(*item)});
        }
    }
    return result;
}

// The parser calls this as it goes, so deep nesting stops before `convert` can recurse into it.
// `data_error` is not a library exception, so it passes the catch in `parse` unchanged.
bool limit_depth(int depth, source_json::parse_event_t, source_json&) {
    if (depth > deepest) throw data_error("nested too deeply");
    return true;
}

}  // namespace

json json::parse(std::string_view source) {
    try {
        return convert(source_json::parse(source, limit_depth, true, /*ignore_comments=*/true));
    } catch (const source_json::exception& error) {
        const std::string_view message = error.what();
        throw data_error(std::string{message.substr(message.find(']') + 2)});  // without the library's own code
    }
}

}  // namespace talvik
