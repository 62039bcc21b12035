// Every text that the game shows is there in each language that it offers, with the same fill-in words and tags.
#include <regex>

#include "check/check.h"
#include "platform/storage/assets.h"
#include "platform/storage/xml.h"
#include "state/catalogues.h"

namespace talvik::check {
namespace {

// The languages of the language panel's buttons, English aside: adding a button is all it takes to add one.
void collect_languages(const json& node, std::vector<std::string>& languages) {
    // Searches lists and records to any depth, so the buttons may sit anywhere in the panel. Plain
    // values end the search.
    if (node.is_list()) {
        for (const json& value : node.items()) collect_languages(value, languages);
    }
    if (!node.is_record()) return;
    if (const json* code = node.find("lang_code"); code && code->is_text() && code->as_text() != "en") {
        languages.push_back(code->as_text());
    }
    for (const json::member& each : node.members()) collect_languages(each.value, languages);
}

// The "[[]]" that the game fills in and the tags such as <color='accent'>, in any order, since word order differs.
std::vector<std::string> markers_of(std::string_view text) {
    // Tags are matched whole, with their values, so a changed colour name counts as a different
    // tag. Static, so that the pattern is compiled only once.
    static const std::regex marker{R"(\[\[\]\]|<[^>]*>)"};
    std::vector<std::string> found;
    // The iterators point into this string, so it must live as long as the loop.
    const std::string copy{text};
    for (std::sregex_iterator match{copy.begin(), copy.end(), marker}, end; match != end; ++match) {
        found.push_back(match->str());
    }
    // Sorting makes the order irrelevant but keeps repeats: a fill-in word that stands twice in
    // English must stand twice in the translation.
    std::ranges::sort(found);
    return found;
}

// Keeps the order of the texts, by which `check_entry` pairs them. The results are views, so the
// texts must outlive them.
std::vector<std::string_view> of_kind(const std::vector<shown_text>& texts, const std::string& kind) {
    std::vector<std::string_view> found;
    for (const shown_text& each : texts) {
        if (each.kind == kind) found.push_back(each.text);
    }
    return found;
}

void check_entry(const std::string& file, const xml_element& entry, const std::string& language) {
    const auto english = shown_texts(entry);
    const auto translated = shown_texts(entry[language]);
    // `number` counts from 0 and is printed from 1; a text without a kind is called "text".
    const auto fault = [&](std::string_view kind, size_t number, std::string_view what) {
        const std::string_view name = kind.empty() ? "text" : kind;
        log_warning("{}.xml:{}: {} {} {} {}", file, entry.line, language, name, number + 1, what);
    };
    std::vector<std::string> kinds;
    for (const shown_text& each : english) {
        if (!contains(kinds, each.kind)) kinds.push_back(each.kind);
    }
    for (const std::string& kind : kinds) {
        const auto originals = of_kind(english, kind);
        const auto translations = of_kind(translated, kind);
        // Pairs texts by their place within a kind. With three English texts and two translations,
        // the third is reported as missing.
        for (size_t i = 0; i < originals.size(); ++i) {
            // The length is tested first, so that the index is never out of range. A translation
            // of nothing but blanks counts as missing.
            if (i >= translations.size() || trim(translations[i]).empty()) {
                fault(kind, i, "is missing");
            } else if (markers_of(translations[i]) != markers_of(originals[i])) {
                fault(kind, i, "does not keep the English fill-in words and tags");
            }
        }
        // Reported once, at the first surplus text: two English texts and four translations give
        // one warning, for number 3.
        if (translations.size() > originals.size()) fault(kind, originals.size(), "has no English");
    }
}

void check_languages() {
    std::vector<std::string> languages;
    if (const auto panel = load_asset<json_file>("panels/host/language")) collect_languages(panel->root, languages);
    // With no languages found, the loops below would check nothing and the rule would pass in
    // silence.
    if (languages.empty()) log_warning("panels/host/language.json: the game offers no language besides English");
    for (const std::string& name : text_files()) {
        const auto file = load_asset<catalogue>(name);
        if (!file) continue;
        for (const xml_element* entry : file->entries()) {
            for (const std::string& language : languages) check_entry(name, *entry, language);
        }
    }
}

const rule languages{"languages", check_languages};

}  // namespace
}  // namespace talvik::check
