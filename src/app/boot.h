#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace CLI {
class App;  // NOLINT(readability-identifier-naming): the command-line library's own name
}

namespace talvik {

// What the game and talvik-play both take from their command line.
struct boot_options {
    std::string data_dir;
    std::optional<ivec2> size;
    bool touch = false;
    uint64_t seed = 1;
};

void add_boot_options(CLI::App& command_line, boot_options& options);
// The exit code, when the program should end here: after --help, --version or a mistake.
std::optional<int> parse_command_line(CLI::App& command_line, int argc, char** argv);

// Starts the checks of the levels that `boot` makes on another thread, so that they take none of the launch's time
// while the window opens. Nothing may decode assets on this thread until `boot`, which waits for them.
void check_levels_in_background();
// Waits for those checks, whatever they found, for a launch that ends before `boot`: they read caches that go at exit,
// and a window that could not be opened ended the program under them, now and then with a crash.
void let_level_checks_end();
// Sets the platform up and asks for the boot level, which the first frame loads.
void boot(const boot_options& options);

}  // namespace talvik
