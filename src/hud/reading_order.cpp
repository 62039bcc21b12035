// Paragraphs and answers that follow the language's direction of reading.
#include "hud/cs_hud.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {

void cs_hud::f_text_align() {
    const bool right_to_left = cs_main::sett.lang == "ar";
    const auto align = [](object label, ui_align where) {
        if (const auto text = label.get<ui_text>()) text->align = where;
    };
    for (const object paragraph : {gui_mess.child("gui_mess_text"), gui_infobox.child("gui_info_desc"),
                                   gui_details.child("gui_desc/gui_text")}) {
        align(paragraph, right_to_left ? ui_align::top_right : ui_align::top_left);
    }
    for (const object answer : {gui_mess.child("gui_mess_choice1"), gui_mess.child("gui_mess_choice2")}) {
        align(answer, right_to_left ? ui_align::right : ui_align::left);
    }
}

}  // namespace talvik
