#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/math.h"

namespace talvik {

struct window_options {
    std::string title;
    std::optional<ivec2> size;  // without one, as large as suits the display
    bool fullscreen = false;
    bool mouse_as_touch = false;
};

struct display_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The game's window, with a current OpenGL ES 3.0 context. It feeds the input queue and keeps `input::screen_size`
// true.
class window {
public:
    // Throws `display_error`.
    explicit window(const window_options& options);
    ~window();

    // False once the player has closed the window.
    bool poll();
    bool visible() const;
    void present(bool vertical_sync);

private:
    struct state;
    std::unique_ptr<state> state_;
};

// "1280x720".
std::optional<ivec2> parse_size(std::string_view text);

}  // namespace talvik
