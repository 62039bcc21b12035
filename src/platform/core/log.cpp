#include "platform/core/log.h"

#include <algorithm>
#include <mutex>

namespace talvik {
namespace {

constexpr size_t most_warnings = 1000;  // past this, more lines help nobody

std::mutex lock;  // assets are decoded on other threads too
std::vector<std::string> warnings;

}  // namespace

void log_info_line(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

void log_warning_line(const std::string& line) {
    const std::scoped_lock guard{lock};
    if (warnings.size() >= most_warnings || std::ranges::find(warnings, line) != warnings.end()) return;
    warnings.push_back(line);
    log_info_line("warning: " + line);
}

std::vector<std::string> logged_warnings() {
    const std::scoped_lock guard{lock};
    return warnings;
}

void forget_warnings() {
    const std::scoped_lock guard{lock};
    warnings.clear();
}

}  // namespace talvik
