// The piano's song list on the book panel: every song of the piano's list with its level, easiest first as listed.
#include "activities/notebook/cs_book.h"
#include "minigames/piano/cs_piano.h"
#include "state/catalogues.h"

namespace talvik {

void cs_book::f_piano_names() {
    const auto piano = cs_piano::gui_piano.get<cs_piano>();
    const auto songs = piano ? load_asset<catalogue>(piano->xml_piano) : nullptr;
    if (!songs) return;
    for (const xml_element* song : songs->entries()) {
        const xml_element& name = localized(*song, "text");
        entry_list.push_back(name ? name.text : "...");
        uid_list.push_back(parse_int((*song)["uid"].text).value_or(0));
        price_list.push_back(parse_int((*song)["level"].text).value_or(0));
    }
    entry_total = static_cast<int>(entry_list.size());
}

void cs_book::f_piano_song(int num) {
    const auto piano = cs_piano::gui_piano.get<cs_piano>();
    if (!piano || num < 0 || num >= std::ssize(uid_list)) return;
    book_uid = uid_list[static_cast<size_t>(num)];
    piano->f_piano_start(std::to_string(book_uid));
}

}  // namespace talvik
