/*
 * Runs a regular expression over the game's source outside the platform folder, one line at a
 * time, so a call broken before its key is not matched.
 */
#include "check/sources.h"

#include <fmt/core.h>

#include <regex>

#include "check/check.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"

namespace talvik::check {

void search_code(const std::string& pattern, const match_visitor& visit) {
    const std::regex wanted{pattern};
    for (const auto& file : std::filesystem::recursive_directory_iterator{source_folder() / "src"}) {
        const std::string name = file.path().lexically_relative(source_folder());
        if (!file.is_regular_file() || name.starts_with("src/platform/")) continue;
        int number = 0;
        for (const std::string& line : split(read_file(file).value_or(""), '\n')) {
            ++number;
            // The patterns in use all contain a quote, so a line without one is skipped before the
            // slower regex. A comment that follows code is still searched.
            if (line.find('"') == std::string::npos || trim(line).starts_with("//")) continue;
            for (std::sregex_iterator match{line.begin(), line.end(), wanted}, end; match != end; ++match) {
                visit(fmt::format("{}:{}", name, number), (*match)[1]);
            }
        }
    }
}

}  // namespace talvik::check
