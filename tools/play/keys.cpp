// Commands for the keyboard. They go through the same queue as a real one.
#include "platform/input/input.h"
#include "play/script.h"

namespace talvik::play {
namespace {

void move_key(const std::string& name, bool down) {
    input::post(input::key_event{name, down});
    advance();
}

void tap(arguments& line) {
    const std::string name = line.rest();
    move_key(name, true);
    advance();  // two frames always hold a physics step
    move_key(name, false);
}

void type(arguments& line) {
    const std::string text = line.rest();
    if (!input::text_entry()) throw data_error("no field is being typed in");
    input::post(input::text_event{text.starts_with('"') ? json::parse(text).as_text() : text});
    advance();
}

const command tapping{"key", tap};
const command pressing{"down", [](arguments& line) { move_key(line.rest(), true); }};
const command releasing{"up", [](arguments& line) { move_key(line.rest(), false); }};
const command typing{"type", type};

}  // namespace
}  // namespace talvik::play
