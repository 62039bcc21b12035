/*
 * Spawns an interface from JSON under a canvas and plays input at it, one event to a frame. A test
 * calls show first, since middle and watch look objects up by name, then posts events and reads
 * the results from a pointer_log or the clicks counter.
 */
#pragma once

#include "platform/input/input.h"
#include "platform/scene/query.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "support/scene_test.h"

namespace talvik {

// Writes down what the pointer does to its object.
class pointer_log : public component, public pointer_listener {
public:
    // Empties the log as it returns it, so a call gives only what was heard since the last one.
    std::string take() { return std::exchange(heard_, {}); }

private:
    void on_pointer_enter(const pointer_event&) override { heard_ += "enter "; }
    void on_pointer_exit(const pointer_event&) override { heard_ += "exit "; }
    void on_pointer_down(const pointer_event&) override { heard_ += "down "; }
    void on_pointer_up(const pointer_event&) override { heard_ += "up "; }
    void on_pointer_click(const pointer_event&) override { heard_ += "click "; }

    std::string heard_;
};

// On a screen with one pixel to a canvas unit.
class ui_test : public scene_test {
protected:
    ui_test() { input::set_screen_size({1920, 1080}); }

    static object show(std::string_view children) {
        return spawn_described(json::parse(fmt::format(R"({{"ui_canvas": {{}}, "children": [{}]}})", children)));
    }

    static vec2 middle(std::string_view name) { return screen_box(find_anywhere(name)).center(); }

    // The delta is sent as given, not worked out from earlier positions, so a test of dragging
    // passes both.
    static void move(vec2 to, vec2 delta = {}, int pointer = input::mouse_id) {
        input::post(input::motion_event{pointer, to, delta});
        run_frame();
    }

    static void button(vec2 at, bool down, int pointer = input::mouse_id) {
        input::post(input::button_event{pointer, at, down});
        run_frame();
    }

    static void click(vec2 at) {
        button(at, true);
        button(at, false);
    }

    // Counts the clicks of the named button.
    void watch(std::string_view name) {
        // The object must have a ui_button. Watched buttons all add to the same counter.
        const auto watched = find_anywhere(name).get<ui_button>();
        watched->sound.clear();
        watched->on_click = binding{[this] { ++clicks; }};
    }

    int clicks = 0;
};

}  // namespace talvik
