// The files in talks/, from which dates and the created companion's traits are drawn. A file's name says when it
// applies: "talk-music" is about one trait, and "ab-city-nature" about two that exclude each other.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvik {

struct talk_file {
    // Every talk, sorted by name. Files that are named in neither way are left out.
    static std::vector<talk_file> all();
    static talk_file named(std::string_view name);

    std::string name;
    bool two_sided = false;
    std::string first;   // the trait; empty for a file that is no talk
    std::string second;  // its opposite; empty unless the name gives one
};

}  // namespace talvik
