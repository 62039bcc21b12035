#pragma once

#include <filesystem>

namespace talvik::check {

// One rule that the content must keep. It reports each breach with `log_warning`, naming the file and the thing.
// At namespace scope: `const rule recipes{"recipes", check_recipes};`
struct rule {
    rule(const char* name, void (*run)());
};

// For rules that hold the code against the content.
const std::filesystem::path& source_folder();

}  // namespace talvik::check
