/*
 * Runs play scripts line by line. A line loses its comment, has its picked names filled in, and
 * becomes an `arguments` from which the command's name and then its operands are taken from the
 * left. Commands come from one table, which the `command` objects fill as they are constructed, so
 * they must exist before a script names them. Failures travel up as exceptions, and each script on
 * the way adds its file and line.
 */
#include "play/script.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/query.h"
#include "platform/scene/time.h"

namespace talvik::play {
namespace {

constexpr size_t deepest_include = 16;

// The scripts now running, innermost last: `include` resolves its path against the folder of the
// last one, and the size limits the nesting.
std::vector<std::filesystem::path> open_scripts;

// Static inside the function, so that the table exists whenever the first `command` of any source
// file registers, whatever the order of initialization.
name_map<void (*)(arguments&)>& commands() {
    static name_map<void (*)(arguments&)> by_name;
    return by_name;
}

// Where one of `stops` first stands outside quotes and brackets.
size_t find_outside(std::string_view text, std::string_view stops) {
    bool quoted = false;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escaped character is skipped, so that \" does not end the quoted text.
        if (quoted && text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            // Tested before the depth changes: in "[1, 2] x" the blank at 3 is passed over at
            // depth 1, and the one at 6 is returned.
            if (depth == 0 && contains(stops, text[i])) return i;
            depth += (text[i] == '[' || text[i] == '{') - (text[i] == ']' || text[i] == '}');
        }
    }
    return text.size();
}

bool name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "$name" becomes what `pick` chose for it.
std::string with_picks(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$') {
            out += text[i];
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && name_char(text[end])) ++end;
        const std::string_view name = text.substr(i + 1, end - i - 1);
        const auto found = picked().find(name);
        if (found == picked().end()) throw data_error(fmt::format("${} was never picked", name));
        out += found->second;
        // Stays on the name's last character, as the loop steps on by itself: for "$a b" i becomes
        // 1, then 2, the blank. The inserted text is not searched for further names.
        i = end - 1;
    }
    return out;
}

void run_line(std::string_view text) {
    // The comment goes first, so a "$name" in it need not have been picked, and a "#" in a picked
    // value cuts nothing off. `plain` must outlive `line`, which only views it.
    const std::string plain = with_picks(text.substr(0, find_outside(text, "#")));
    arguments line{plain};
    if (line.empty()) return;
    const std::string name = line.word();
    run_command(name, line);
}

void run_lines(std::istream& lines, const std::string& name) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            run_line(line);
        } catch (const std::exception& error) {
            throw data_error(fmt::format("{}:{}: {}\n  {}", name, number, trim(line), error.what()));
        }
    }
}

const command including{"include",
                        [](arguments& line) { run_script(open_scripts.back().parent_path() / line.rest()); }};

}  // namespace

name_map<std::string>& picked() {
    static name_map<std::string> by_name;
    return by_name;
}

bool arguments::empty() const {
    return trim(rest_).empty();
}

std::string arguments::word() {
    if (empty()) throw data_error("an argument is missing");
    // Without this, a leading blank would stop the search at 0 and give an empty word.
    rest_ = trim(rest_);
    const std::string_view taken = rest_.substr(0, find_outside(rest_, " \t"));
    rest_.remove_prefix(taken.size());
    return std::string{taken};
}

std::string arguments::rest() {
    if (empty()) throw data_error("an argument is missing");
    return std::string{trim(std::exchange(rest_, {}))};
}

span arguments::length() {
    const int count = number();
    if (count < 0) throw data_error("a length cannot be negative");
    if (take("steps")) return {count, true};
    // The unit is optional, so the result does not matter; taking it keeps the word from being
    // left over.
    take("frames");
    return {count};
}

bool arguments::take(std::string_view wanted) {
    const std::string_view before = rest_;
    if (!empty() && word() == wanted) return true;
    // Puts back the word, and the blanks before it, for whoever reads next.
    rest_ = before;
    return false;
}

object arguments::target() {
    const std::string path = word();
    // The word is taken even when the object was given: that uses up the placeholder "that", which
    // `run_command` would otherwise report as too much.
    if (const object found = given_ ? given_ : find_anywhere(path)) return found;
    detail::refuse_name("object", path);
}

command::command(const char* name, void (*run)(arguments&)) {
    // Two commands of one name would leave one of them unreachable, whichever registered first.
    if (!commands().emplace(name, run).second) {
        // At namespace scope this runs before main, where nothing could catch an exception.
        fmt::print(stderr, "two script commands are named \"{}\"\n", name);
        std::abort();
    }
}

void run_command(const std::string& name, arguments line) {
    if (!commands().contains(name)) detail::refuse_name("command", name);
    commands().at(name)(line);
    // The command works on this function's own copy of the line, so what it left unread shows
    // here, after it has already run.
    if (!line.empty()) throw data_error(fmt::format("\"{}\" is too much", line.rest()));
}

void advance(span length) {
    if (!length.in_steps) return advance(length.count);
    // The end is fixed before the first frame: from step 100, 50 steps run frames until the count
    // is at least 150. A length of 0 runs none.
    for (const int64_t last = step_count() + length.count; step_count() < last;) advance();
}

bool advance_until(const std::function<bool()>& done, span most) {
    const int64_t first_step = step_count();
    const auto passed = [&](int frames) {
        return most.in_steps ? step_count() - first_step >= most.count : frames >= most.count;
    };
    // `done` is asked before the first frame too, so nothing runs if it holds already. It is asked
    // once more on return, even after it has held, so it must bear being repeated.
    for (int frames = 0; !passed(frames) && !done(); ++frames) advance();
    return done();
}

void run_script(const std::filesystem::path& file) {
    if (open_scripts.size() >= deepest_include) throw data_error("the scripts include each other");
    std::ifstream lines{file};
    // "-" opens no file, so its stream's state is ignored and standard input is read below.
    if (file != "-" && !lines) throw data_error(fmt::format("cannot read {}", file.string()));
    open_scripts.push_back(file);
    run_lines(file == "-" ? std::cin : lines, file.string());
    open_scripts.pop_back();
}

}  // namespace talvik::play
