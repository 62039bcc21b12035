// Look-ups in the XML catalogues. An entry's English texts are its own children, and a translation stands in a child
// named after its language. English stands in wherever a translation is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/xml.h"
#include "state/item_value.h"

namespace talvik {

// From the catalogue that the id's first digit names; an empty element when there is none.
const xml_element& item_entry(const item_value& item);

// The entry's first child of that name in the current language; an empty element when there is none.
const xml_element& localized(const xml_element& entry, std::string_view child);
// The texts of all its children of that name. A translation with fewer than `needed` is passed over.
std::vector<std::string> localized_texts(const xml_element& entry, std::string_view child, size_t needed = 1);
// The entry's translation into the current language; an empty element for English or when there is none.
const xml_element& translation(const xml_element& entry);

// One text that an entry shows: `kind` is its child's name ("name", "choice", "a/reply"...), or empty for the
// entry's own text, such as a news page.
struct shown_text {
    std::string kind;
    std::string_view text;
};
// The texts of an entry, or of its translation, in file order.
std::vector<shown_text> shown_texts(const xml_element& entry);
// Every file whose entries hold texts that the game shows.
std::vector<std::string> text_files();
// A language is named by two small letters, so that no other child of an entry reads as a translation.
bool is_language_code(std::string_view code);

// `markup` in a colour such as "yellow" or "#FF98B4FF".
std::string colored_text(std::string_view markup, std::string_view color_name);
// The system text of that key in the current language, or "error". An `option` replaces every "[[]]" of it, in
// yellow, and is shown literally.
std::string system_text(std::string_view key, std::optional<std::string_view> option = {});
// A townsperson's name, or the companion's before she is named, written as the current language writes it: the
// English form of a name that the table lacks, such as one that the player typed.
std::string person_name(std::string_view name);
// Whether `shown` is that name in any language.
bool is_person_name(std::string_view english, std::string_view shown);
// An amount of money as the current language writes it: "1500 ¥", "1500円".
std::string money_text(int amount);
// To two decimals at most: "37.5%".
std::string percent_text(float percent);
// A whole number whose minus stays before its digits in a line read from the right too, where Arabic letters before
// it would otherwise draw "-1" as "1-".
std::string signed_text(int number);

}  // namespace talvik
