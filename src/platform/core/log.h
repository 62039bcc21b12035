// The log goes to standard error. A warning means that something is wrong with the game or its content: played
// scenarios fail on one. What may happen to any player, such as a missing sound device, is information.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace talvik {

void log_info_line(const std::string& line);
// The same line is printed only once, however often it comes.
void log_warning_line(const std::string& line);

template <class... Args>
void log_info(fmt::format_string<Args...> format, Args&&... args) {
    log_info_line(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args) {
    log_warning_line(fmt::format(format, std::forward<Args>(args)...));
}

// The different warnings so far, oldest first.
std::vector<std::string> logged_warnings();
void forget_warnings();

}  // namespace talvik
