// talvik-check: holds the baked content to its rules. Any warning fails it, and the build with it.
#include <CLI/CLI.hpp>
#include <map>

#include "app/boot.h"
#include "check/check.h"
#include "platform/core/text.h"
#include "platform/scene/loop.h"
#include "platform/storage/assets.h"

namespace talvik::check {
namespace {

// A static inside the function is built at the first call, so a rule object in any other file can
// register before main starts, whatever order the files' statics are built in.
std::map<std::string, void (*)()>& rules() {
    static std::map<std::string, void (*)()> by_name;
    return by_name;
}

}  // namespace

rule::rule(const char* name, void (*run)()) {
    rules()[name] = run;
}

const std::filesystem::path& source_folder() {
    static const std::filesystem::path folder{TALVIK_SOURCE_DIR};
    return folder;
}

}  // namespace talvik::check

int main(int argc, char** argv) try {
    using namespace talvik;
    std::string assets;
    std::vector<std::string> chosen;
    CLI::App command_line{"Checks Talvik's content.", "talvik-check"};
    command_line.add_option("--assets", assets, "Check this folder instead of the game's own");
    command_line.add_option("rules", chosen, "Only these rules")->check(CLI::IsMember(check::rules()));
    if (const auto exit_code = parse_command_line(command_line, argc, argv)) return *exit_code;

    if (!assets.empty()) set_asset_folder(assets);
    for (const auto& [name, run] : check::rules()) {
        // With no rules chosen all of them run, in order of name as the map keeps them.
        if (chosen.empty() || contains(chosen, name)) run();
        reset_scene();
    }
    // Rules return nothing: the verdict is the count of warnings logged in the whole run, so a
    // warning raised while an asset loads fails the check as well.
    if (logged_warnings().empty()) return 0;
    log_info("The content check found {} faults.", logged_warnings().size());
    return 1;
} catch (const std::exception& error) {
    talvik::log_info("talvik-check: {}", error.what());
    return 1;
}
