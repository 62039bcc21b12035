#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/scene/object.h"

namespace talvik::play {

// The rest of a command's line, taken from the left. Whatever is missing or malformed throws `data_error`.
class arguments {
public:
    explicit arguments(std::string_view text) : rest_(text) {}
    // For code that has the object already; its name may not be unique.
    explicit arguments(object target) : rest_("that"), given_(target) {}

    bool empty() const;
    // Up to the next blank; quotes and brackets keep blanks together.
    std::string word();
    std::string rest();
    json value() { return json::parse(word()); }
    int number() { return value().as_int(); }
    // The object that the next word names, active or not.
    object target();

private:
    std::string_view rest_;
    object given_;
};

// At namespace scope: `const command waiting{"wait", [](arguments& line) { advance(line.number()); }};`
// A command fails by throwing `data_error` with what it found.
struct command {
    command(const char* name, void (*run)(arguments&));
};

void run_command(const std::string& name, arguments line);

// Runs frames, and measures them.
void advance(int frames = 1);
// False when `done` still does not hold after `most_frames`.
[[nodiscard]] bool advance_until(const std::function<bool()>& done, int most_frames);

// Throws `data_error` with the file and line of the first command that fails. "-" is standard input.
void run_script(const std::filesystem::path& file);

}  // namespace talvik::play
