// Every talk can be played to its end, and every trait of the roster has something to talk about.
#include "state/talks.h"

#include "check/check.h"
#include "platform/storage/assets.h"
#include "state/cs_main.h"

namespace talvik::check {
namespace {

// "happy/2" passes; "happy" has one part, "/2" has no name and "happy/x" no number, so each of
// those fails.
bool is_reaction(const xml_element* reaction) {
    const auto parts = split(reaction->text, '/');
    return parts.size() == 2 && !parts[0].empty() && parse_int(parts[1]);
}

void check_exchange(const std::string& file, const xml_element& item) {
    // Logs and carries on, so one run lists all the faults of an exchange.
    const auto require = [&](bool holds, std::string_view fault) {
        if (!holds) log_warning("{}.xml:{}: {}", file, item.line, fault);
    };
    require(!item["text"].text.empty(), "she has no line");
    require(item.all("choice").size() == 2, "there must be two answers");
    // An exchange with an "a" keeps replies and reactions apart for a and b, and each side is
    // checked; without it, the exchange itself is the one side.
    for (const xml_element* side : item["a"] ? std::vector{&item["a"], &item["b"]} : std::vector{&item}) {
        const auto reactions = side->all("reaction");
        require(side->all("reply").size() == 2, "there must be two replies");
        require(reactions.size() == 2 && std::ranges::all_of(reactions, is_reaction),
                "there must be two reactions such as happy/2");
    }
}

void check_talks() {
    for (const std::string& name : list_assets("talks/", catalogue::ending)) {
        const auto file = load_asset<catalogue>(name);
        if (!file) continue;
        if (file->entries().empty()) log_warning("{}.xml: there is nothing to say", name);
        for (const xml_element* item : file->entries()) check_exchange(name, *item);
    }

    const auto talks = talk_file::all();
    // Comes before the loop, which reads the girls as this call leaves them.
    cs_main::f_girls_clear();
    for (const gstats& her : cs_main::girls) {
        for (const std::string& trait : her.topics) {
            // A talk has two traits, and matching either is enough. Traits beginning with "no" are
            // not excused here, unlike in the references rule.
            const auto is_about = [&](const talk_file& talk) { return is_any(trait, talk.first, talk.second); };
            if (std::ranges::none_of(talks, is_about)) log_warning("talks: none is about the trait \"{}\"", trait);
        }
    }
}

const rule talks{"talks", check_talks};

}  // namespace
}  // namespace talvik::check
