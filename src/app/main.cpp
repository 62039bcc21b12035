#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/boot.h"
#include "platform/audio/device.h"
#include "platform/core/log.h"
#include "platform/input/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/loop.h"
#include "platform/scene/pacer.h"

namespace talvik {
namespace {

using real_clock = std::chrono::steady_clock;
using real_seconds = std::chrono::duration<double>;

void show_picture(window& screen) {
    draw_frame();
    screen.present(quality.vertical_sync);
}

void play(window& screen) {
    draw_into_window();
    frame_pacer pacer;
    auto last = real_clock::now();
    while (screen.poll() && !quit_requested()) {
        const auto now = real_clock::now();
        const int frames = pacer.frames_due(real_seconds{now - std::exchange(last, now)}.count());
        run_frames(frames);
        if (frames > 0 && screen.visible()) {
            show_picture(screen);
        } else {
            std::this_thread::sleep_for(real_seconds{pacer.seconds_to_next_frame()});
        }
    }
    reset_scene();
}

}  // namespace
}  // namespace talvik

int main(int argc, char** argv) try {
    using namespace talvik;
    boot_options options;
    options.seed = std::random_device{}();
    bool fullscreen = false;
    CLI::App command_line{"Talvik: life in a small college town.", "talvik"};
    add_boot_options(command_line, options);
    command_line.add_flag("--fullscreen", fullscreen, "Fill the whole display");
    if (const auto exit_code = parse_command_line(command_line, argc, argv)) return *exit_code;

    window screen{{.title = "Talvik", .size = options.size, .fullscreen = fullscreen, .mouse_as_touch = options.touch}};
    const audio_device speakers;
    boot(options);
    play(screen);
} catch (const std::exception& error) {
    talvik::log_info("talvik: {}", error.what());
    return 1;
}
