#pragma once

#include <functional>

#include "platform/core/codec.h"
#include "platform/scene/object.h"

namespace talvik {

// A call that data asks for, such as what a button does: "cs_main.f_close_all", or ["cs_gui_map.f_travel", 2] with
// arguments. It goes to the nearest component of that class on or above the object that holds the binding, else to
// the first in the scene. Code may bind a function of its own instead.
class binding {
public:
    binding() = default;
    explicit binding(std::function<void()> call) : call_(std::move(call)) {}

    explicit operator bool() const { return call_ != nullptr; }
    // Does nothing when unbound.
    void operator()() const;

    json to_json() const { return source_; }
    void from_json(const json& source, read_context& context);

private:
    json source_;
    std::function<void()> call_;
};

}  // namespace talvik
