#include "app/boot.h"

#include <CLI/CLI.hpp>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/input/window.h"
#include "platform/scene/spawn.h"
#include "platform/storage/files.h"

namespace talvik {

void add_boot_options(CLI::App& command_line, boot_options& options) {
    const auto read_size = [&options](const std::string& text) {
        options.size = parse_size(text);
        if (!options.size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    };
    command_line.set_version_flag("--version", command_line.get_name() + " " TALVIK_VERSION);
    command_line.add_option("--data-dir", options.data_dir, "Where saves, settings and pictures are kept")
        ->type_name("DIR");
    command_line.add_option_function<std::string>("--size", read_size, "The size of the screen")->type_name("WxH");
    command_line.add_flag("--touch", options.touch, "Play with the on-screen controls");
}

std::optional<int> parse_command_line(CLI::App& command_line, int argc, char** argv) try {
    command_line.parse(argc, argv);
    return std::nullopt;
} catch (const CLI::Success& request) {
    return command_line.exit(request);
} catch (const CLI::ParseError& mistake) {
    log_info("{}: {} (see --help)", command_line.get_name(), mistake.what());
    return 2;
}

void boot(const boot_options& options) {
    if (!options.data_dir.empty()) user_files::set_folder(options.data_dir);
    input::set_touch_mode(options.touch);
    seed_random(options.seed);
    load_level("boot");
}

}  // namespace talvik
