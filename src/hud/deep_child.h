#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace talvik {

struct class_deepchild {
    // The nearest object of that name in the tree of `parent`, breadth first and itself included.
    static object FindDeepChild(object parent, std::string_view name) {
        return parent.name() == name ? parent : parent.find_deep(name);
    }
};

}  // namespace talvik
