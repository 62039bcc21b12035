#include "app/boot.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <future>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/input/window.h"
#include "platform/scene/spawn.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "state/journey.h"

namespace talvik {

void add_boot_options(CLI::App& command_line, boot_options& options) {
    const auto read_size = [&options](const std::string& text) {
        options.size = parse_size(text);
        if (!options.size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    };
    command_line.set_version_flag("--version", command_line.get_name() + " " TALVIK_VERSION);
    const auto named = [](const std::string& folder) { return folder.empty() ? "a folder must be named" : ""; };
    command_line.add_option("--data-dir", options.data_dir, "Where saves, settings and pictures are kept")
        ->type_name("DIR")
        ->check(CLI::Validator{named, "DIR"});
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

namespace {

// The levels are checked before the first frame: a game that cannot build one would stop on a black screen. The
// boot level, with the main panel, and the title are built at once, so their templates must be found too.
void check_levels() {
    const std::string first[] = {"levels/boot", fmt::format("levels/{}", level_name::title)};
    std::vector<std::string> levels = list_assets("levels/", ".json");
    levels.insert(levels.end(), std::begin(first), std::end(first));
    for (const std::string& level : levels) {
        if (const auto fault = level_fault(level, contains(first, level))) {
            throw std::runtime_error(fmt::format("the game's data is broken: {}", *fault));
        }
    }
}

std::future<void> checking;

// One game at a time on a data folder, or each would replace the other's files.
void claim_data_folder() {
    const std::string folder = user_files::folder().string();
    switch (user_files::claim_folder()) {
        case user_files::folder_claim::held: return;
        case user_files::folder_claim::taken:
            throw std::runtime_error(fmt::format("another game is running on the data folder {}", folder));
        case user_files::folder_claim::read_only:
            return log_info("The data folder {} is read-only: nothing can be saved.", folder);
        case user_files::folder_claim::unusable:
            return log_info("The data folder {} cannot be made or opened: nothing can be saved.", folder);
    }
}

}  // namespace

void check_levels_in_background() {
    asset_folder();  // lists the files, which the other thread must find done
    checking = std::async(std::launch::async, check_levels);
}

void let_level_checks_end() {
    if (checking.valid()) checking.wait();
}

void boot(const boot_options& options) {
    // A full quota is a refused write, which the player is told of, and not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!options.data_dir.empty()) user_files::set_folder(options.data_dir);
    if (checking.valid()) {
        checking.get();
    } else {
        check_levels();
    }
    claim_data_folder();
    input::set_touch_mode(options.touch);
    seed_random(options.seed);
    load_level("boot");
}

}  // namespace talvik
