// Every character of every text has a font, and Japanese never falls through to the font's Chinese shapes.
#include "check/check.h"
#include "platform/storage/assets.h"
#include "platform/storage/xml.h"
#include "platform/ui/fonts.h"
#include "platform/ui/markup.h"
#include "state/catalogues.h"

namespace talvik::check {
namespace {

// The chain's last resort for Han characters draws them as they are written in simplified Chinese, which a Japanese
// reader sees as wrong; the Japanese font before it must have them.
constexpr std::string_view chinese_shapes = "NotoSansCJK-Regular.ttc";

bool is_invisible(char32_t character) {
    return character < U' ' || (character >= U'\u200b' && character <= U'\u200f') || character == U'\u2060';
}

void check_text(const std::string& place, std::string_view language, std::string_view text) {
    for (const char32_t character : read_markup(text, true).characters) {
        if (is_invisible(character)) continue;
        const std::string_view font = font_for(character);
        const std::string shown = encode_utf8(std::u32string{character});
        if (font.empty()) log_warning("{}: no font has \"{}\" (U+{:04X})", place, shown, uint32_t{character});
        if (language == "ja" && font == chinese_shapes) {
            log_warning("{}: \"{}\" (U+{:04X}) would be drawn in Chinese shapes", place, shown, uint32_t{character});
        }
    }
}

void check_glyphs() {
    for (const std::string& name : text_files()) {
        const auto file = load_asset<catalogue>(name);
        if (!file) continue;
        for (const xml_element* entry : file->entries()) {
            const std::string place = fmt::format("{}.xml:{}", name, entry->line);
            for (const shown_text& each : shown_texts(*entry)) check_text(place, "en", each.text);
            for (const xml_element& child : entry->children) {
                if (!is_language_code(child.name)) continue;
                for (const shown_text& each : shown_texts(child)) check_text(place, child.name, each.text);
            }
        }
    }
}

const rule glyphs{"glyphs", check_glyphs};

}  // namespace
}  // namespace talvik::check
