/*
 * Turns the names of the talk files into traits, by prefix and dash, without opening the files.
 * Listing them all keeps just those whose name gave a first trait.
 */
#include "state/talks.h"

#include "platform/storage/assets.h"
#include "platform/storage/xml.h"

namespace talvik {

std::vector<talk_file> talk_file::all() {
    constexpr std::string_view folder = "talks/";
    std::vector<talk_file> talks;
    for (const std::string& asset : list_assets(folder, catalogue::ending)) {
        talk_file talk = named(std::string_view{asset}.substr(folder.size()));
        if (!talk.first.empty()) talks.push_back(std::move(talk));
    }
    return talks;
}

talk_file talk_file::named(std::string_view name) {
    talk_file talk;
    talk.name = name;
    const std::string lower = to_lower(name);
    // One separator follows the prefix.
    const auto after = [&](std::string_view prefix) { return lower.substr(std::min(prefix.size() + 1, lower.size())); };
    // "talk-music" gives "music"; a bare "talk" gives an empty trait, and all() drops it.
    if (lower.starts_with("talk")) {
        talk.first = after("talk");
    } else if (lower.starts_with("ab")) {
        const std::string pair = after("ab");
        const size_t dash = pair.find('-');
        talk.two_sided = true;
        // "ab-city-nature" splits at the first dash into "city" and "nature"; without a dash the
        // whole rest is the first trait.
        talk.first = pair.substr(0, dash);
        if (dash != std::string::npos) talk.second = pair.substr(dash + 1);
    }
    return talk;
}

}  // namespace talvik
