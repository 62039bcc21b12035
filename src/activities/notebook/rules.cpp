/*
 * Plain functions that work only on what they are given and keep nothing between calls. Some
 * settle small questions for the notebook's pages, such as the score of a test or the caption of a
 * held item. The others go through a catalogue and return a line of text for each fault, so an
 * empty list means none was found.
 */
#include "activities/notebook/rules.h"

#include <algorithm>
#include <set>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace talvik::notebook {

// A 0 counts as unanswered, and extra places in the longer span are ignored. Chosen 2, 0, 3
// against 2, 1, 4 gives two answered and one correct.
test_count count_answers(std::span<const int> chosen, std::span<const int> correct) {
    test_count count;
    for (size_t i = 0; i < chosen.size() && i < correct.size(); ++i) {
        if (chosen[i] == 0) continue;
        ++count.answered;
        if (chosen[i] == correct[i]) ++count.correct;
    }
    return count;
}

// A slash parts the fields of an item, so a typed one becomes a space: "a/b[c]" is kept as "a bc".
// The old caption isn't read, so the new one replaces it.
item_value with_caption(const item_value& held, std::string_view typed) {
    std::string caption;
    for (const char c : typed) {
        if (c == '[' || c == ']') continue;
        caption += c == '/' ? ' ' : c;
    }
    const std::string id = held.field(0).value_or(held.id());
    return item_value{id + "/" + held.field(1).value_or("100") + "/" + held.field(2).value_or("1") + "/" + caption};
}

bool is_item_id(std::string_view id) {
    return id.size() == 5 && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

// The division drops an unfinished group at the end.
int kanji_groups(int items) {
    return std::clamp(items / kanji_per_group, 0, most_kanji_groups);
}

std::vector<std::string> kanji_faults(const catalogue& kanji) {
    std::vector<std::string> faults;
    const auto fault = [&](const xml_element& entry, std::string_view what) {
        faults.push_back(fmt::format("line {}: kanji {} {}", entry.line, entry["uid"].text, what));
    };
    const std::vector<const xml_element*> entries = kanji.entries();
    std::set<std::string> answers;
    for (size_t i = 0; i < entries.size(); ++i) {
        const xml_element& entry = *entries[i];
        const int expected = static_cast<int>(i) + 1;
        if (parse_int(entry["uid"].text) != expected) fault(entry, fmt::format("should be numbered {}", expected));
        if (entry["task"].text.empty() || entry["text"].text.empty()) fault(entry, "lacks its task or its answer");
        // An answer may come back in another group, but not twice in one, whatever its case.
        if (i % kanji_per_group == 0) answers.clear();
        if (!answers.insert(to_lower(entry["text"].text)).second) fault(entry, "repeats an answer of its group");
    }
    // An empty catalogue leaves no remainder, so `back` isn't called on an empty list; the next
    // test reports it.
    if (entries.size() % kanji_per_group != 0) {
        fault(*entries.back(), fmt::format("ends a group short of {}", kanji_per_group));
    }
    if (entries.size() < kanji_per_group) faults.push_back("the catalogue holds no whole group");
    return faults;
}

std::vector<std::string> survey_faults(const catalogue& system) {
    std::vector<std::string> faults;
    for (int page = 1; page <= 6; ++page) {
        const std::string uid = fmt::format("survey{}", page);
        const xml_element& entry = system.find(uid);
        if (!entry) {
            faults.push_back(uid + " is missing");
            continue;
        }
        const auto fault = [&](std::string_view what) {
            faults.push_back(fmt::format("line {}: {} {}", entry.line, uid, what));
        };
        if (entry.all("choice").size() != 4) fault("needs four choices");
        const auto effects = entry.all("effect");
        if (effects.size() != 4) fault("needs four effects");
        for (const xml_element* effect : effects) {
            // Text that is no number becomes -1, which lies outside the skills 0 to 9.
            const int value = parse_int(effect->text).value_or(-1);
            const bool skill = value >= 0 && value < 10;
            if (!skill && effect->text != std::to_string(money_effect))
                fault("has an effect that is no skill or money");
        }
        // A language with no choices of its own is accepted; one that has some must have all four.
        for (const xml_element& language : entry.children) {
            const auto choices = language.all("choice");
            if (!language.children.empty() && !choices.empty() && choices.size() != 4) {
                fault(fmt::format("needs four choices in {}", language.name));
            }
        }
    }
    return faults;
}

}  // namespace talvik::notebook
