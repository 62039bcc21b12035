/*
 * Splits a marked-up text into plain characters and a style for each, and prepares strings for use
 * inside such a text.
 */
#include "platform/ui/markup.h"

#include "platform/core/text.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace talvik {
namespace {

// An invisible character. After a '<' it keeps that from opening a tag.
constexpr std::string_view tag_breaker = "\u2060";
// Characters searched after a '<', the '>' included; a tag that closes later is shown as typed.
constexpr size_t longest_tag = 32;

// Colours are a stack, so closing an inner one brings back the outer. Bold is a single flag, which
// one closing tag ends however often it was opened.
struct open_tags {
    // False for what is not a tag.
    bool read(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
            return true;
        }
        if (tag == "/color") {
            if (!tints.empty()) tints.pop_back();
            return true;
        }
        constexpr std::string_view opening = "color=";
        if (!tag.starts_with(opening)) return false;
        std::string name{tag.substr(opening.size())};
        std::erase_if(name, [](char letter) { return letter == '\'' || letter == '"'; });
        const auto tint = find_color(name);
        // An unknown colour is not a tag, so it stays in the text.
        if (tint) tints.push_back(*tint);
        return tint.has_value();
    }

    character_style style() const { return {tints.empty() ? std::nullopt : std::optional{tints.back()}, bold}; }

    std::vector<color> tints;
    bool bold = false;
};

}  // namespace

styled_text read_markup(std::string_view source, bool rich) {
    const std::u32string all = decode_utf8(source);
    styled_text read;
    open_tags tags;
    for (size_t i = 0; i < all.size(); ++i) {
        if (rich && all[i] == U'<') {
            const std::u32string_view ahead = std::u32string_view{all}.substr(i + 1, longest_tag);
            const size_t end = ahead.find(U'>');
            if (end != ahead.npos && tags.read(encode_utf8(ahead.substr(0, end)))) {
                // Lands on the '>', which the loop's own step passes: in "<b>x" `end` is 1 and i
                // goes from 0 to 2.
                i += end + 1;
                continue;
            }
        }
        // Control characters become spaces rather than vanish; each kept character gets exactly
        // one style.
        read.characters += all[i] < U' ' && all[i] != U'\n' ? U' ' : all[i];
        read.styles.push_back(tags.style());
    }
    return read;
}

std::string literal_text(std::string_view typed) {
    return replace_all(typed, "<", std::string{"<"}.append(tag_breaker));
}

std::string isolated_text(std::string_view markup) {
    // These are Unicode's first strong isolate and its end: the text inside finds its own
    // direction and does not reorder its surroundings.
    return std::string{"\u2068"}.append(markup).append("\u2069");
}

}  // namespace talvik
