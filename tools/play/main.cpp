// talvik-play: the real game, driven by a script, as fast as it can go. docs/playing-scripts.md has the commands.
#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/loop.h"
#include "platform/storage/temporary_folder.h"
#include "play/frames.h"
#include "play/parts.h"
#include "play/script.h"

int main(int argc, char** argv) try {
    using namespace talvik;
    boot_options options;
    std::string script;
    bool draw = false, stats = false, parts = false;
    int sweep_mib = 0;
    CLI::App command_line{"Plays Talvik from a script.", "talvik-play"};
    add_boot_options(command_line, options);
    command_line.add_option("--seed", options.seed, "Seeds the game's random numbers");
    command_line.add_flag("--draw", draw, "Draw every frame");
    command_line.add_flag("--stats", stats,
                          "End with one JSON line of figures; with --draw, times each pass now and then");
    command_line.add_flag("--parts", parts, "With --stats, also the mean ms of each part of the frame's logic");
    command_line.add_option("--sweep-caches", sweep_mib,
                            "Write this many MiB before each frame's logic, as a drawn picture sweeps the caches");
    command_line.add_option("script", script, "The script; - reads standard input")->required();
    if (const auto exit_code = parse_command_line(command_line, argc, argv)) return *exit_code;

    const temporary_folder scratch;
    const struct finished {
        ~finished() { finish_background_work_at_exit(); }
    } background_work_done;  // a script may end while the next level is still being decoded
    if (options.data_dir.empty()) options.data_dir = scratch.path();
    if (options.size) input::set_screen_size(*options.size);
    if (draw) play::draw_every_frame(stats);
    cutting_meshes_ahead = draw;  // otherwise a picture is drawn only for a shot, which cuts what it shows
    if (stats || parts) play::keep_figures();
    if (parts) play::time_frame_parts();
    if (sweep_mib > 0) play::sweep_caches_before_frames(sweep_mib);
    boot(options);
    play::advance();
    play::run_script(script);
    if (stats) fmt::print("{}\n", play::run_statistics().dump());
    reset_scene();
} catch (const std::exception& error) {
    talvik::log_info("{}", error.what());
    return 1;
}
