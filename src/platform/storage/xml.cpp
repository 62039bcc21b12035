/*
 * Parses XML text into a tree of elements that own their strings, and writes such a tree back as
 * text. Decoding walks the parsed document once, parents before children, turning byte offsets
 * into line numbers on the way, and then indexes the root's children by `uid`. Look-ups hand out
 * references, pointers and views into the tree, which must outlive them.
 */
#include "platform/storage/xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

#include "platform/core/json.h"

namespace talvik {
namespace {

// Stands in for a failed look-up. Its empty name makes it test false, and having no children it
// answers a further look-up with itself.
const xml_element nothing;

// Turns byte offsets, met in rising order, into line numbers.
class line_counter {
public:
    explicit line_counter(std::string_view source) : source_(source) {}

    int line_at(ptrdiff_t offset) {
        for (; counted_ < std::min(offset, std::ssize(source_)); ++counted_) line_ += source_[counted_] == '\n';
        return line_;
    }

private:
    std::string_view source_;
    ptrdiff_t counted_ = 0;
    int line_ = 1;
};

xml_element convert(pugi::xml_node node, line_counter& lines) {
    xml_element element;
    element.name = node.name();
    // Must come before the children are converted, as they start later in the source and the
    // counter cannot go back.
    element.line = lines.line_at(node.offset_debug());
    for (const auto attribute : node.attributes()) element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(convert(child, lines));
        } else {
            element.text += child.value();
        }
    }
    return element;
}

void append(pugi::xml_node parent, const xml_element& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Set before the children are added, so the text lands ahead of them: "a", a child and "c" are
    // read as the text "ac" and written as "ac", then the child.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const xml_element& child : element.children) append(node, child);
}

}  // namespace

const xml_element& xml_element::operator[](std::string_view child_name) const {
    const auto found = std::ranges::find(children, child_name, &xml_element::name);
    return found == children.end() ? nothing : *found;
}

std::vector<const xml_element*> xml_element::all(std::string_view child_name) const {
    std::vector<const xml_element*> found;
    for (const xml_element& child : children) {
        if (child.name == child_name) found.push_back(&child);
    }
    return found;
}

std::string_view xml_element::attribute(std::string_view attribute_name) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute_name) return value;
    }
    return {};
}

catalogue catalogue::decode(std::string_view source) {
    pugi::xml_document document;
    line_counter lines{source};
    if (const auto parsed = document.load_buffer(source.data(), source.size()); !parsed) {
        throw data_error(fmt::format("line {}: {}", lines.line_at(parsed.offset), parsed.description()));
    }
    catalogue result;
    result.root_ = convert(document.document_element(), lines);
    // The index holds positions, not pointers, so it still fits after the catalogue is copied or
    // moved. Keys are trimmed here but not in `find`: a `uid` of " 7 " is found by "7".
    for (size_t i = 0; i < result.root_.children.size(); ++i) {
        if (const xml_element& uid = result.root_.children[i]["uid"]) result.by_uid_.emplace(trim(uid.text), i);
    }
    return result;
}

const xml_element& catalogue::find(std::string_view uid) const {
    const auto found = by_uid_.find(uid);
    return found == by_uid_.end() ? nothing : root_.children[found->second];
}

std::string to_xml(const xml_element& root) {
    pugi::xml_document document;
    append(document, root);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace talvik
