#pragma once

#include <functional>
#include <string>

namespace talvik::check {

// Calls `visit(place, match)` with the first group of each match of `pattern` in the game's code, where `place` is
// "file:line".
using match_visitor = std::function<void(const std::string& place, const std::string& match)>;
void search_code(const std::string& pattern, const match_visitor& visit);

}  // namespace talvik::check
