/*
 * Opens a window with an OpenGL ES 3.0 context and carries its events into the input queue. Each
 * `poll` first brings SDL's mouse lock and text input in line with what the game asked for, then
 * translates the waiting events, and last measures the window again. Events are therefore scaled
 * by the size measured before them. `window::state` owns the SDL objects and takes them down, and
 * a failure to open is thrown as a `display_error`.
 */
#include "platform/input/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <utility>

#include "platform/core/text.h"
#include "platform/input/input.h"

namespace talvik {
namespace {

// Reads SDL's last error, so call it straight after the call that failed, before another SDL call
// can replace the message.
[[noreturn]] void fail(std::string_view what) {
    throw display_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

void start_video(const window_options& options) {
    // Otherwise SDL would also report a finger as a mouse, and one touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (options.mouse_as_touch) SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    // On X, SDL makes the OpenGL ES context through GLX where that can, and through EGL otherwise. Forced to EGL,
    // software GL took some 5 ms of the main thread to show each 1280x720 picture, against 1 through GLX, while its
    // drawing threads sat idle. Left to itself SDL falls back to a driver that shows nothing, and the game would run
    // unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("open the display");
    // These attributes take effect when the window and context are created, so they must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// 16:9, leaving a margin of desktop.
ivec2 suitable_size() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {1280, 720};
    // Whole units of 16 by 9 keep the shape exact. A desktop of 1920x1080 gives 120 * 4 / 5 = 96,
    // and so 1536x864.
    const int unit = std::min(desktop.w / 16, desktop.h / 9) * 4 / 5;
    return {unit * 16, unit * 9};
}

void post_key(const SDL_KeyboardEvent& key) {
    // Repeats matter only in typing, where a held backspace goes on deleting; in play they are
    // dropped.
    if (key.repeat && !input::text_entry()) return;
    // The keypad's enter is folded into "return", so callers need to ask for only one name.
    const SDL_Scancode place = key.keysym.scancode == SDL_SCANCODE_KP_ENTER ? SDL_SCANCODE_RETURN : key.keysym.scancode;
    input::post(input::key_event{to_lower(SDL_GetScancodeName(place)), key.state == SDL_PRESSED});
}

void post_finger(const SDL_TouchFingerEvent& finger) {
    // The mask leaves 31 bits, so the id is not negative and cannot equal `mouse_id`, which is -1.
    const auto id = static_cast<int>(finger.fingerId & INT32_MAX);
    const vec2 screen{input::screen_size()};
    // SDL gives fingers as 0..1 from the top left. On 1280x720, (0.5, 0.25) becomes (640, 540)
    // from the bottom left.
    const vec2 position = vec2{finger.x, 1 - finger.y} * screen;
    if (finger.type == SDL_FINGERMOTION) {
        input::post(input::motion_event{id, position, vec2{finger.dx, -finger.dy} * screen});
    } else {
        input::post(input::button_event{id, position, finger.type == SDL_FINGERDOWN});
    }
}

}  // namespace

struct window::state {
    // Also runs when the window's constructor throws, as `state_` is complete by then; hence the
    // checks for a window or context not made yet. The context goes before its window, and SDL
    // itself last.
    ~state() {
        if (context) SDL_GL_DeleteContext(context);
        if (handle) SDL_DestroyWindow(handle);
        SDL_Quit();
    }

    // On a high-density screen a pixel is smaller than the window's own unit.
    void measure() {
        ivec2 units, pixels;
        SDL_GetWindowSize(handle, &units.x, &units.y);
        SDL_GL_GetDrawableSize(handle, &pixels.x, &pixels.y);
        input::set_screen_size(pixels);
        // The size is read back because `set_screen_size` raises it to at least 1. A window of
        // 1280 units with 2560 pixels has a density of 2.
        density = vec2{input::screen_size()} / vec2{glm::max(units, 1)};
    }

    // Flips y and scales to pixels: with 1440 pixels of height and a density of 2, y = 100 becomes
    // 1440 - 200 = 1240.
    vec2 to_screen(int x, int y) const { return vec2{0, input::screen_size().y} + vec2{x, -y} * density; }

    void post_mouse(const SDL_Event& event) const {
        // SDL already sends this mouse as a finger, so posting it here would count each press
        // twice.
        if (mouse_as_touch) return;
        if (const auto& motion = event.motion; event.type == SDL_MOUSEMOTION) {
            return input::post(input::motion_event{input::mouse_id, to_screen(motion.x, motion.y),
                                                   vec2{motion.xrel, -motion.yrel} * density});
        }
        const auto& press = event.button;
        // SDL numbers left, middle and right as 1, 2 and 3, and side buttons above that are
        // dropped. The game swaps the last two: right is 1 and middle is 2.
        if (press.button > SDL_BUTTON_RIGHT) return;
        const int button = press.button == SDL_BUTTON_LEFT ? 0 : press.button == SDL_BUTTON_RIGHT ? 1 : 2;
        input::post(
            input::button_event{input::mouse_id, to_screen(press.x, press.y), press.state == SDL_PRESSED, button});
    }

    void translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed = true; return;
            case SDL_KEYDOWN:
            case SDL_KEYUP: return post_key(event.key);
            case SDL_TEXTINPUT: return input::post(input::text_event{event.text.text});
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return post_mouse(event);
            case SDL_MOUSEWHEEL: return input::post(input::wheel_event{event.wheel.preciseY, event.wheel.preciseX});
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: return post_finger(event.tfinger);
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input::post(input::focus_lost_event{});
                return;
            default: return;
        }
    }

    void follow_game() const {
        // The lock holds only while the window has focus. The game's wish is left as it is, so the
        // lock returns with the focus.
        const bool lock = input::mouse_locked() && (SDL_GetWindowFlags(handle) & SDL_WINDOW_INPUT_FOCUS);
        if (lock != (SDL_GetRelativeMouseMode() == SDL_TRUE)) SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
        if (input::text_entry() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        input::text_entry() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
    vec2 density{1};
    // Empty until the first `present`, so that call sets the swap interval whichever value it is
    // given; later ones do so only on a change.
    std::optional<bool> vertical_sync;
    bool mouse_as_touch = false;
    bool closed = false;
};

window::window(const window_options& options) : state_(std::make_unique<state>()) {
    // Comes before `suitable_size`, which asks SDL for the desktop, and before the window, which
    // needs the attributes set there.
    start_video(options);
    const ivec2 size = options.size.value_or(suitable_size());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state_->handle =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!state_->handle) fail("open a window");
    state_->context = SDL_GL_CreateContext(state_->handle);
    if (!state_->context) fail("start OpenGL ES 3.0");
    state_->mouse_as_touch = options.mouse_as_touch;
    state_->measure();
}

// Defined here, where `state` is a complete type, as `unique_ptr` needs in order to delete it.
window::~window() = default;

bool window::poll() {
    state_->follow_game();
    for (SDL_Event event; SDL_PollEvent(&event);) state_->translate(event);
    state_->measure();
    // Once a quit has been seen, `closed` stays set and every later call returns false.
    return !state_->closed;
}

bool window::visible() const {
    return !(SDL_GetWindowFlags(state_->handle) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void window::present(bool vertical_sync) {
    if (std::exchange(state_->vertical_sync, vertical_sync) != vertical_sync) SDL_GL_SetSwapInterval(vertical_sync);
    SDL_GL_SwapWindow(state_->handle);
}

std::optional<ivec2> parse_size(std::string_view text) {
    constexpr int longest_side = 8192;  // px
    const auto sides = split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is not a number becomes 0, which the range check below refuses: "1280x" splits
    // into "1280" and "", and gives nothing.
    const ivec2 size{parse_int(sides[0]).value_or(0), parse_int(sides[1]).value_or(0)};
    return glm::clamp(size, 1, longest_side) == size ? std::optional{size} : std::nullopt;
}

}  // namespace talvik
