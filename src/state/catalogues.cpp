/*
 * Loads the catalogues into `cs_main` and picks texts from them in the player's language. An entry
 * holds its English texts directly and each translation under a child named by the language code;
 * `localized` chooses between the two, and names, descriptions and system texts go through it.
 * `f_load_xml` has to run before the look-ups and before `f_build_rbook`. The language figures
 * instead read the text files afresh and compare how many texts each entry has in both languages.
 */
#include "state/catalogues.h"

#include "platform/storage/assets.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "state/needs.h"

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

namespace talvik {
namespace {

#if defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
// Apple's header also defines the macro on a Mac, as 0, so its value is tested as well as its
// presence.
constexpr bool on_iphone = true;
#else
constexpr bool on_iphone = false;
#endif

catalogue read_catalogue(std::string_view name) {
    // An asset that can't be read leaves an empty catalogue, and loading goes on.
    const auto read = decode_asset<catalogue>(name);
    return read ? *read : catalogue{};
}

std::vector<std::string> texts_of(const xml_element& parent, std::string_view child) {
    std::vector<std::string> texts;
    for (const xml_element* found : parent.all(child)) texts.push_back(found->text);
    return texts;
}

std::string item_text(const item_value& item, std::string_view child) {
    const xml_element& found = localized(item_entry(item), child);
    return found ? found.text : "...";
}

void add_children(std::vector<shown_text>& texts, const xml_element& holder, std::string_view side) {
    for (const xml_element& child : holder.children) {
        if (is_any(child.name, "text", "choice", "reply", "name"))
            texts.push_back({std::string{side} + child.name, child.text});
    }
}

}  // namespace

const xml_element& item_entry(const item_value& item) {
    // The first character picks the catalogue: '3' is food, and anything but 1, 3 or 9 is looked
    // up among the clothes. The item must not be empty, as `front()` needs a character.
    switch (item.text().front()) {
        case '1': return cs_main::xml_baselayer.find(item.id());
        case '3': return cs_main::xml_food.find(item.id());
        case '9': return cs_main::xml_items.find(item.id());
        default: return cs_main::xml_clothes.find(item.id());
    }
}

const xml_element& translation(const xml_element& entry) {
    // Static, because callers receive a reference to it.
    static const xml_element none;
    return cs_main::sett.lang == "en" ? none : entry[cs_main::sett.lang];
}

std::vector<shown_text> shown_texts(const xml_element& entry) {
    std::vector<shown_text> texts;
    // Trimmed, so that the blanks and line breaks around child elements don't count as a text.
    if (const std::string_view own = trim(entry.text); !own.empty()) texts.push_back({"", own});
    add_children(texts, entry, "");
    // The prefix tells the two sides apart, as in "a/text" and "b/text". Only direct children are
    // read, so each side needs its own call.
    add_children(texts, entry["a"], "a/");
    add_children(texts, entry["b"], "b/");
    return texts;
}

std::vector<std::string> text_files() {
    std::vector<std::string> files;
    for (const std::string_view folder : {"catalogues/", "talks/", "texts/"}) {
        std::ranges::copy(list_assets(folder, catalogue::ending), std::back_inserter(files));
    }
    return files;
}

bool is_language_code(std::string_view code) {
    // This tells a translation's element from the others: "de" passes, "a" and "text" do not.
    return code.size() == 2 && std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

const xml_element& localized(const xml_element& entry, std::string_view child) {
    // Each child falls back by itself, so an entry with only its name translated shows that name
    // beside the English text.
    const xml_element& translated = translation(entry)[child];
    return translated ? translated : entry[child];
}

std::vector<std::string> localized_texts(const xml_element& entry, std::string_view child, size_t needed) {
    auto translated = texts_of(translation(entry), child);
    // All or nothing, so one list never mixes languages: with 3 needed and 2 translated, the
    // English ones are given. Those are not checked against `needed`.
    return translated.size() >= needed ? translated : texts_of(entry, child);
}

std::string colored_text(std::string_view markup, std::string_view color_name) {
    return fmt::format("<color='{}'>{}</color>", color_name, markup);
}

std::string system_text(std::string_view key, std::optional<std::string_view> option) {
    const xml_element& text = localized(cs_main::xml_system.find(key), "text");
    if (!text) return "error";
    const std::string fixed = cs_main::f_text_fix(text.text);
    // The order matters. `literal_text` comes first, so that tags in the option show as typed
    // while the colour tags added after it still work. The option goes in after `f_text_fix`,
    // which therefore leaves it alone.
    return option ? replace_all(fixed, "[[]]", isolated_text(colored_text(literal_text(*option), "yellow"))) : fixed;
}

std::string person_name(std::string_view name) {
    const xml_element& entry = cs_main::xml_names.find(name);
    if (!entry) return std::string{name};
    const xml_element& text = localized(entry, "text");
    return text ? text.text : std::string{name};
}

bool is_person_name(std::string_view english, std::string_view shown) {
    if (shown == english) return true;
    const xml_element& entry = cs_main::xml_names.find(english);
    // Every language is compared, not just the current one, so a name shown before a change of
    // language is still recognised.
    return std::ranges::any_of(entry.children, [&](const xml_element& child) {
        return is_language_code(child.name) && child["text"].text == shown;
    });
}

void cs_main::f_load_xml() {
    xml_baselayer = read_catalogue("catalogues/baselayer");
    xml_clothes = read_catalogue("catalogues/clothes");
    xml_items = read_catalogue("catalogues/items");
    xml_food = read_catalogue("catalogues/food");
    xml_recipes = read_catalogue("catalogues/recipes");
    xml_hair = read_catalogue("catalogues/hair");
    load_needs();
    xml_message = read_catalogue("texts/message");
    xml_system = read_catalogue("texts/system");
    xml_names = read_catalogue("texts/names");
}

void cs_main::f_build_rbook() {
    // Emptied first, so that building the book again doesn't list each recipe twice.
    recipes.clear();
    recipescafe.clear();
    for (const xml_element* recipe : xml_recipes.entries()) {
        const item_value made = (*recipe)["uid"].text;
        recipes.push_back(made.text());
        if (!is_any(made.category(), category::drink, category::snack)) recipescafe.push_back(made.text());
    }
}

std::string cs_main::f_item_name(const item_value& item) {
    return f_text_fix(item_text(item, "name"));
}

std::string cs_main::f_item_desc(const item_value& item) {
    return item_text(item, "text");
}

std::string cs_main::f_lang_stats(std::string_view language) {
    static name_map<std::string> figures;
    auto [known, is_new] = figures.try_emplace(std::string{language});
    // Counting reads every text file, so each language is counted once and its figure kept until
    // the program ends.
    if (is_new) known->second = f_lang_full(language);
    return known->second == "0%" ? "error" : known->second;
}

std::string cs_main::f_lang_full(std::string_view language) {
    if (language == "en") return "100%";
    if (!is_language_code(language)) return "0%";
    size_t english = 0;
    size_t translated = 0;
    for (const std::string& name : text_files()) {
        const catalogue file = read_catalogue(name);
        for (const xml_element* entry : file.entries()) {
            // Language elements are not among the names that `shown_texts` takes, so they don't
            // swell the English count. An entry with a name and a text, of which only the name is
            // translated, adds 2 here and 1 below.
            english += shown_texts(*entry).size();
            translated += shown_texts((*entry)[language]).size();
        }
    }
    // At least 1, so that having no texts at all gives 0 and not a division by zero.
    const float percent = static_cast<float>(translated) * 100 / static_cast<float>(std::max<size_t>(english, 1));
    return percent_text(percent);
}

std::string money_text(int amount) {
    const xml_element& format = localized(cs_main::xml_system.find("money"), "text");
    // Without a "money" entry, 50 becomes "50 ¥".
    return replace_all(format ? std::string_view{format.text} : "[[]] ¥", "[[]]", fmt::format("{}", amount));
}

std::string signed_text(int number) {
    constexpr std::string_view left_to_right_mark = "\u200E";
    // In a right-to-left line the minus sign would otherwise move to the number's other side, and
    // -5 would read as 5-.
    return number < 0 ? fmt::format("{}{}", left_to_right_mark, number) : fmt::format("{}", number);
}

std::string percent_text(float percent) {
    // Rounded to two decimals: 2 of 3 texts give 66.6667, then 6667, then 66.67.
    return float_text(static_cast<float>(round_to_int(percent * 100)) / 100) + "%";
}

std::string cs_main::f_text_fix(std::string_view text) {
    if (!on_iphone) return std::string{text};
    // Matching minds the case, hence one pass for each spelling.
    return replace_all(replace_all(text, "Talvik", "Zelna"), "talvik", "zelna");
}

}  // namespace talvik
