// The salon's style browser: one style of the hair catalogue at a time, in a colour, on the body at once, and bought
// into the record of whoever sits in the chair.
#include "activities/cs_gui_inv.h"
#include "activities/cs_shop_btn.h"
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "platform/core/text.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int colour_price = 1000;  // ¥, for any colour but the record's

// Chooses between partner and player for the four helpers below. They ask again on each call, so
// gui_state must stay the same from trying a style to buying it.
bool for_her() {
    return cs_main::gui_state == "hair_chara";
}

object customer() {
    return for_her() ? cs_main::obj_chara : cs_main::obj_player;
}

std::string& record_style() {
    return for_her() ? cs_main::partner().hair : cs_main::player.hair;
}

std::string& record_colour() {
    return for_her() ? cs_main::partner().hcolor : cs_main::player.hcolor;
}

const item_value& record_charm() {
    return (for_her() ? cs_main::partner().equip : cs_main::player.equip)[outfit::charm];
}

}  // namespace

// hair_array follows the order of the catalogue's entries, so hair_current serves as an index into
// both. Browsing starts at the style on record, or at the first one if the catalogue does not have
// it.
void cs_gui_inv::f_hair_list() {
    hair_array.clear();
    for (const xml_element* style : cs_main::xml_hair.entries()) hair_array.push_back((*style)["uid"].text);
    const auto found = std::ranges::find(hair_array, record_style());
    hair_current = found == hair_array.end() ? 0 : static_cast<int>(found - hair_array.begin());
    hcolor_current = record_colour();
    // Must be found before f_hair_color runs, which moves it.
    gui_col_active = gui_hairstyle.find_deep("colors/gui_col_active");
    f_hair_color(hcolor_current);
    f_hair_load();
}

// Shows the colour on the body but leaves the record alone. The price shown is style plus colour,
// so a colour other than the record's adds 1000. A button is recognised by its text; if none
// matches, the marker stays where it was.
void cs_gui_inv::f_hair_color(std::string_view hex_color) {
    hcolor_current = hex_color;
    if (const auto look = customer().get<cs_customize>()) look->f_hair_color(hcolor_current);
    hcolor_price = hcolor_current == record_colour() ? 0 : colour_price;
    set_text(gui_hairstyle.find_deep("shop_cell/cell_price"), cs_main::money_text(hair_price + hcolor_price));
    for (const object button : gui_hairstyle.child("colors").children()) {
        const auto name = button.get_in_children<ui_text>();
        if (!name || name->text != hex_color) continue;
        set_anchored_position(gui_col_active, anchored_position(button));
        return;
    }
}

void cs_gui_inv::f_hair_load() {
    set_text(gui_hairstyle.child("gui_counter"), fmt::format("{}/{}", hair_current + 1, hair_array.size()));
    const std::vector<const xml_element*> styles = cs_main::xml_hair.entries();
    // Guards the index below, which an empty catalogue would overrun.
    if (hair_current < 0 || hair_current >= std::ssize(styles)) return;
    const xml_element& style = *styles[static_cast<size_t>(hair_current)];
    const object picture = gui_hairstyle.find_deep("shop_cell/cell_img");
    const std::string file = "hair/hair_" + style["uid"].text;
    picture.set_active(asset_exists(file));
    set_sprite(picture, file);
    set_text(gui_hairstyle.find_deep("shop_cell/cell_name"), cs_main::f_text_fix(localized(style, "name").text));
    // A style without a price cannot be sold, so it is not tried on either.
    if (!style["price"]) return;
    hair_price = style["uid"].text == record_style() ? 0 : parse_int(style["price"].text).value_or(0);
    const auto look = customer().get<cs_customize>();
    // A style already worn is not put on again. A new one is followed by the colour being tried,
    // which may differ from the record's, and then by the charm on record.
    if (look && look->hair != style["uid"].text) {
        look->f_hair_type(style["uid"].text);
        look->f_hair_color(hcolor_current);
        const auto clothes = customer().get<cs_clothes>();
        if (record_charm() && clothes) clothes->f_change_acc(record_charm());
    }
    set_text(gui_hairstyle.find_deep("shop_cell/cell_price"), cs_main::money_text(hair_price + hcolor_price));
}

// The list does not wrap round.
void cs_gui_inv::f_hair_next() {
    if (hair_current + 1 >= std::ssize(hair_array)) return;
    ++hair_current;
    f_hair_load();
}

void cs_gui_inv::f_hair_prev() {
    if (hair_current <= 0) return;
    --hair_current;
    f_hair_load();
}

// Sells style and colour together: a style at 3000 in a new colour costs 4000. With a total of 0
// there is nothing to sell. The money is checked before anything is written, so a refusal leaves
// both the record and the purse as they were.
void cs_gui_inv::f_hair_buy() {
    const int price = hair_price + hcolor_price;
    if (price <= 0) return;
    start_routine(self(), flash_grey(gui_hairstyle.child("shop_cell")));
    if (cs_main::player.money < price) return cs_message::f_gui_message("nomoney");
    cs_sfx::f_gui_sfx("sfx_cash");
    cs_main::f_money_update(-price);
    cs_hud::refresh_money();
    record_style() = hair_array[static_cast<size_t>(hair_current)];
    record_colour() = hcolor_current;
    // What was bought is now the record's own and costs nothing, so a second press stops at the
    // price check above.
    hair_price = hcolor_price = 0;
    set_text(gui_hairstyle.find_deep("shop_cell/cell_price"), cs_main::money_text(0));
}

}  // namespace talvik
