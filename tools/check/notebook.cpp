// The notebook's lessons and the survey: whole groups of kanji that the fonts can show, and questions that can be
// answered and that do something.
#include "activities/notebook/rules.h"
#include "check/check.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/storage/assets.h"
#include "platform/ui/fonts.h"

namespace talvik::check {
namespace {

bool shown_by_fonts(std::string_view text) {
    const std::u32string characters = decode_utf8(text);
    const auto glyphs = shape(characters, false);
    return !glyphs.empty() && std::ranges::none_of(glyphs, [](const shaped_glyph& g) { return g.glyph.index == 0; });
}

void check_notebook() {
    if (const asset<catalogue> kanji = load_asset<catalogue>("catalogues/kanji")) {
        for (const std::string& fault : notebook::kanji_faults(*kanji)) log_warning("catalogues/kanji.xml: {}", fault);
        for (const xml_element* entry : kanji->entries()) {
            if (!shown_by_fonts((*entry)["task"].text)) {
                log_warning("catalogues/kanji.xml:{}: no font shows {}", entry->line, (*entry)["task"].text);
            }
        }
    }
    if (const asset<catalogue> system = load_asset<catalogue>("texts/system")) {
        for (const std::string& fault : notebook::survey_faults(*system)) log_warning("texts/system.xml: {}", fault);
    }
}

const rule notebook_rule{"notebook", check_notebook};

}  // namespace
}  // namespace talvik::check
