#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/scene/object.h"

namespace talvik::play {

// A length of game time as a script gives it: "120" or "120 frames", or "50 steps" of physics.
struct span {
    int count = 0;
    bool in_steps = false;
};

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
    // A count, and its unit if one follows.
    span length();
    // Takes the next word if it is `wanted`.
    bool take(std::string_view wanted);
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
// Whole frames: for steps, up to the end of the frame that runs the last of them.
void advance(span length);
// False when `done` still does not hold after `most`. It is asked after each frame.
[[nodiscard]] bool advance_until(const std::function<bool()>& done, span most);
[[nodiscard]] inline bool advance_until(const std::function<bool()>& done, int most_frames) {
    return advance_until(done, span{most_frames});
}

// Whether a walk under way has cut gaps too narrow for the player out of the walkable mesh, round which everybody
// else walks too while it lasts.
bool walk_cuts_gaps();

// What `pick` chose, by name: in a later line "$name" stands for it.
name_map<std::string>& picked();

// Throws `data_error` with the file and line of the first command that fails. "-" is standard input.
void run_script(const std::filesystem::path& file);

}  // namespace talvik::play
