#pragma once

#include <cxxabi.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/text.h"

namespace talvik::detail {

// A class's name as it stands in the source, for messages.
inline std::string type_name(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free};
    return replace_all(replace_all(name ? name.get() : type.name(), "talvik::", ""), "*", "");
}

}  // namespace talvik::detail
