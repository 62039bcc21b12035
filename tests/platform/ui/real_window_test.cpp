// The whole road from the window system to the controls, on an X server of the test's own.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/input/window.h"
#include "platform/render/device/target.h"
#include "platform/render/stage.h"
#include "platform/ui/ui_test.h"

// The display's drivers leak as they are unloaded, where no suppression can name them. So the leak check, which asks
// this at exit, leaves out a process that has had a real window.
static bool had_real_window = false;
extern "C" int __lsan_is_turned_off() {
    return had_real_window;
}

namespace talvik {
namespace {

class x_server {
public:
    x_server() {
        int ends[2];
        if (pipe(ends) != 0) return;
        const std::string report_to = std::to_string(ends[1]);
        process_ = fork();
        if (process_ == 0) {
            execlp("Xvfb", "Xvfb", "-displayfd", report_to.c_str(), "-screen", "0", "960x540x24", nullptr);
            _exit(1);
        }
        close(ends[1]);
        std::string display = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(ends[0]);
        setenv("DISPLAY", display.c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        had_real_window = true;
    }

    ~x_server() {
        if (process_ <= 0) return;
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }

private:
    pid_t process_ = 0;
};

class real_window : x_server, public ui_test {
protected:
    // Sends the actions, and plays until they have had their effect.
    bool does(const std::string& actions, auto&& happened) {
        if (std::system(("xdotool " + actions).c_str()) != 0) return false;
        for (int frame = 0; frame < 2000 && !happened(); ++frame) {
            screen_.poll();
            run_frame();
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
        return happened();
    }

    static std::string move_to(std::string_view name) {
        const ivec2 place{middle(name)};
        return fmt::format("mousemove {} {} sleep 0.1 ", place.x, input::screen_size().y - place.y);
    }

    window screen_{{.title = "test", .size = ivec2{960, 540}}};
};

TEST_F(real_window, takes_a_click_a_drag_and_typed_text) {
    show(R"({"name": "ok", "template": "panels/parts/button", "ui_rect": {"position": [0, 300]}},
            {"template": "panels/parts/input"}, {"template": "panels/parts/stick"})");
    watch("ok");
    ASSERT_TRUE(does(move_to("ok"), pointer_over_interface));
    EXPECT_TRUE(does("click 1", [&] { return clicks == 1; }));

    EXPECT_TRUE(does(move_to("stick") + "mousedown 1 sleep 0.1 mousemove_relative 200 0",
                     [] { return input::axis("Horizontal") > 0.99f; }));
    EXPECT_TRUE(does("mouseup 1", [] { return input::axis("Horizontal") == 0; }));

    const auto field = find_object("input").get<ui_input_field>();
    ASSERT_TRUE(does(move_to("input") + "click 1", [&] { return field->focused(); }));
    EXPECT_TRUE(does("type 'Mia Aho'", [&] { return field->text() == "Mia Aho"; })) << field->text();
    EXPECT_TRUE(does("key BackSpace Return", [&] { return !field->focused(); }));
    EXPECT_EQ(field->text(), "Mia Ah");
}

class in_a_window : x_server, public stage {
protected:
    in_a_window() { draw_into_window(); }

    window screen_{{.title = "test", .size = ivec2{100, 100}}};
};

// The edge filter writes straight into the window's picture, and the interface is laid over it there: what the
// window shows must still be what a photo of the same screen reads, edges and interface alike.
TEST_F(in_a_window, shows_what_a_photo_of_the_screen_takes) {
    quality.anti_aliasing = 4;
    show(square(red), {0.3f, 0.2f, 0});  // its edges fall within pixels, which the filter blends
    show(square(blue), {-2.5f, -1.5f, 1});
    spawn_described(json::parse(R"({"ui_canvas": {}, "children": [
        {"template": "panels/parts/button", "ui_rect": {"position": [10, 10]}}]})"));
    for (int picture = 0; picture < 4; ++picture) draw_frame();  // the interface settles into its layer
    draw_frame();
    const image shown = gl::target::window(input::screen_size()).read();
    const image photo = capture_screen();
    ASSERT_EQ(shown.width, photo.width);
    int differing = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) differing += !(shown.at(x, y) == photo.at(x, y));
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(photo.at(50, 50).r, 200) << "the red square fills the middle";
}

}  // namespace
}  // namespace talvik
