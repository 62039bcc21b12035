#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/boot.h"
#include "platform/audio/device.h"
#include "platform/core/log.h"
#include "platform/input/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/loop.h"
#include "platform/scene/pacer.h"
#include "platform/scene/spawn.h"
#include "state/journey.h"

namespace talvik {
namespace {

using real_clock = std::chrono::steady_clock;
using real_seconds = std::chrono::duration<double>;

// For measuring in a real window: a line for each picture shown, "SECONDS MS LEVEL LOGIC SURVEY SEND FINISH SHOW", the
// wall clock when it was shown, in seconds since 1970 so that a launch can be timed from outside, the ms since the
// picture before it, the level that it shows, and the main thread's ms for it: running the game's frames before it,
// surveying its first camera, sending the rest of it, waiting for the device to finish it (in software), and the
// window's showing it, and then what the picture did that most do not: "PROGRAMS UPLOADED DECODED SHADOW MESHES
// INTERFACE", the shader programs made, the pixels of pictures uploaded, the pictures first drawn, the texels of the
// kept far shadow map drawn anew, the meshes cut for drawing and whether the interface was drawn afresh. Before them
// come the launch's steps, "# SECONDS STEP", each when it was done, from "main" (the
// program's start, after its libraries were loaded) by way of "window", "audio" and "boot".
// Each line is written at once, so a game that is ended still leaves all of it.
class frame_log {
public:
    explicit frame_log(const std::string& path) : file_{path.empty() ? nullptr : std::fopen(path.c_str(), "w")} {
        if (!path.empty() && !file_) throw std::runtime_error("cannot write the frame times to " + path);
        if (file_) std::setvbuf(file_.get(), nullptr, _IOLBF, 0);
    }

    struct main_thread {
        double logic = 0, survey = 0, send = 0, finish = 0, show = 0;  // ms
    };

    void step(const char* done, double wall = now_on_wall()) {
        if (file_) std::fprintf(file_.get(), "# %.6f %s\n", wall, done);
    }

    void shown(main_thread spent, const draw_figures& did) {
        if (!file_) return;
        const auto now = real_clock::now();
        const double since_last = last_ ? real_seconds{now - *last_}.count() * 1e3 : 0;
        last_ = now;
        std::fprintf(file_.get(), "%.6f %.3f %s %.3f %.3f %.3f %.3f %.3f %d %lld %d %lld %d %d\n", now_on_wall(),
                     since_last, current_level().c_str(), spent.logic, spent.survey, spent.send, spent.finish,
                     spent.show, did.programs_made, static_cast<long long>(did.uploaded_pixels),
                     did.pictures_first_drawn, static_cast<long long>(did.far_shadow_texels), did.meshes_prepared,
                     did.interface_redrawn);
    }

    static double now_on_wall() { return real_seconds{std::chrono::system_clock::now().time_since_epoch()}.count(); }

private:
    struct closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, closer> file_;
    std::optional<real_clock::time_point> last_;
};

double ms_since(real_clock::time_point& since) {
    const auto now = real_clock::now();
    return real_seconds{now - std::exchange(since, now)}.count() * 1e3;
}

void play(window& screen, frame_log& log) {
    draw_into_window();
    frame_pacer pacer;
    auto last = real_clock::now();
    while (screen.poll() && !quit_requested()) {
        const auto now = real_clock::now();
        const int frames = pacer.frames_due(real_seconds{now - std::exchange(last, now)}.count());
        auto mark = real_clock::now();
        run_frames(frames);
        if (frames > 0 && screen.visible()) {
            frame_log::main_thread spent{.logic = ms_since(mark)};
            const draw_figures did = draw_frame([&] { spent.survey = ms_since(mark); });
            spent.send = ms_since(mark);
            wait_for_sent_picture();
            spent.finish = ms_since(mark);
            screen.present(quality.vertical_sync);
            spent.show = ms_since(mark);
            log.shown(spent, did);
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
    const double started = frame_log::now_on_wall();
    boot_options options;
    options.seed = std::random_device{}();
    bool fullscreen = false;
    std::string frame_times;
    CLI::App command_line{"Talvik: life in a small college town.", "talvik"};
    add_boot_options(command_line, options);
    command_line.add_flag("--fullscreen", fullscreen, "Fill the whole display");
    command_line.add_option("--frame-times", frame_times, "Write when each picture was shown, for measuring")
        ->type_name("FILE");
    if (const auto exit_code = parse_command_line(command_line, argc, argv)) return *exit_code;

    frame_log log{frame_times};  // before the window, so that a path that cannot be written opens none
    log.step("main", started);
    const struct finished {
        ~finished() { finish_background_work_at_exit(); }
    } background_work_done;  // whatever the end, before the statics that the work reads go
    // The title shows the town; cutting its meshes is work for the cores that sit idle while the window opens. Started
    // after the window instead, they left more of it to the title's first picture, on a busy machine, than the window
    // gained.
    prepare_level_ahead(level_name::title);
    check_levels_in_background();
    window screen{{.title = "Talvik", .size = options.size, .fullscreen = fullscreen, .mouse_as_touch = options.touch}};
    log.step("window");
    // The first picture shows the sky and the loader's logo, which it would otherwise decode while the player waits.
    decode_first_pictures_ahead({"ui/title/logo"});
    const audio_device speakers;
    log.step("audio");
    boot(options);
    log.step("boot");
    play(screen, log);
} catch (const std::exception& error) {
    talvik::log_info("talvik: {}", error.what());
    return 1;
}
