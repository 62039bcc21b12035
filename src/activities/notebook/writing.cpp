// A caption written on a held ema or photo. It is kept in the item's value, so it goes wherever the item goes and
// is saved with it.
#include "activities/notebook/cs_book.h"
#include "activities/notebook/rules.h"
#include "hud/cs_hud.h"
#include "platform/storage/assets.h"
#include "platform/storage/image.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

ref<ui_input_field> input_of(object page) {
    return page.child("book_input").get<ui_input_field>();
}

}  // namespace

void cs_book::f_book_ema() {
    show_only(book_write);
    const item_value& held = cs_main::held();
    set_text(book_write.child("gui_title"), cs_main::f_item_name(held));
    // A saved value may be anything: only a real item's icon is looked up.
    const object picture = book_write.child("gui_item_img");
    const bool known = notebook::is_item_id(held.id()) && asset_exists(held.icon(), image::ending);
    if (known) set_sprite(picture, held.icon());
    picture.set_active(known);
    const auto input = input_of(book_write);
    if (!input) return;
    input->set_text(cs_main::held().caption());
    input->focus();
}

void cs_book::f_input_save() {
    const auto input = input_of(book_write);
    if (!input || cs_main::gui_state != "book_ema") return;
    cs_main::held() = notebook::with_caption(cs_main::held(), input->text());
    input->set_text("");
    cs_hud::f_close_all();
}

}  // namespace talvik
