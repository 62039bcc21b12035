// Turns a description that builds on templates into one that stands alone. Only the scene's own sources include this.
#pragma once

#include "platform/core/json.h"

namespace talvik::detail {

// Without "template" and "overrides" anywhere in it. What is wrong is logged against `file`.
json expand(const json& description, std::string_view file);
// Expanded once and kept. Null when there is no such template or model.
const json* find_template(std::string_view name);

void report(std::string_view file, std::string_view object_name, const data_error& error);

}  // namespace talvik::detail
