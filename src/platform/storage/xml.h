#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/text.h"

namespace talvik {

// An XML element. A missing child reads as an empty element, so look-ups chain: `entry["ja"]["name"].text`.
struct xml_element {
    explicit operator bool() const { return !name.empty(); }
    // The first child of that name.
    const xml_element& operator[](std::string_view child_name) const;
    std::vector<const xml_element*> all(std::string_view child_name) const;
    std::string_view attribute(std::string_view attribute_name) const;

    std::string name;
    std::string text;  // its own, not its children's
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<xml_element> children;
    int line = 0;  // in its file, for the content check
};

// An XML file whose root holds `item` entries, indexed once by their `uid`. Keys are only ever compared, never
// pasted into a query, so they may come from anywhere.
class catalogue {
public:
    static constexpr std::string_view ending = ".xml";
    // Throws `data_error`, with the line.
    static catalogue decode(std::string_view source);

    const xml_element& root() const { return root_; }
    // The first entry with that `uid`, or an empty element.
    const xml_element& find(std::string_view uid) const;
    std::vector<const xml_element*> entries() const { return root_.all("item"); }

private:
    xml_element root_;
    name_map<size_t> by_uid_;
};

std::string to_xml(const xml_element& root);

}  // namespace talvik
