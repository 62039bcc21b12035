/*
 * Fills one counter entry from an item and sells it. The price is worked out anew on every frame,
 * so cell_price follows changes made elsewhere, and both buy buttons end in f_buy, which asks
 * cs_main for the purchase and shows its outcome.
 */
#include "activities/cs_shop_btn.h"

#include "activities/cs_gui_inv.h"
#include "activities/cs_shop.h"
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "hud/pops.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {

TALVIK_COMPONENT(cs_shop) {
    FIELDS(shop_name, shop_array);
}

TALVIK_COMPONENT(cs_shop_btn) {
    FIELDS(cell_value, cell_price);
    OPERATIONS(f_btn, f_gacha_btn, f_item_info);
}

routine flash_grey(object button) {
    constexpr float flash_time = 0.25f;  // s
    const auto image = button.get<ui_image>();
    constexpr color gray{0.5f, 0.5f, 0.5f};
    // A button that is grey already is still in its flash. A second run would take grey for the
    // usual color and leave the button grey for good.
    if (!image || image->tint == gray) co_return;
    const color usual = std::exchange(image->tint, gray);
    co_await seconds(flash_time);
    set_tint(button, usual);
}

void cs_shop_btn::f_set_sprite(const item_value& item) {
    cell_value = item;
    const bool pictured = item && asset_exists(item.icon());
    set_sprite(self().child("cell_img"), pictured ? item.icon() : "");
    set_opacity(self().child("cell_img"), pictured ? 1 : 0);
    set_text(self().child("cell_name"), item ? cs_main::f_item_name(item) : "");
    // Called by hand so that the new item's price shows at once and not a frame later.
    on_frame();
}

// A purchase can use up the charm that lowered the prices. At work the kitchen's stores cost nothing, which says so
// in words: "0 ¥" read as a price still to be paid.
void cs_shop_btn::on_frame() {
    const bool at_work = cs_main::vr == event_game::cafe_job;
    cell_price = at_work ? 0 : cs_main::f_sell_price(cell_value);
    set_text(self().find_deep("cell_price"), at_work ? system_text("cafefree") : money_text(cell_price));
}

void cs_shop_btn::f_buy(const item_value& item) {
    if (!ui().show(cs_main::f_item_buy(item))) return;
    cs_hud::refresh_money();
    hand_gesture();
}

void cs_shop_btn::f_btn() {
    if (cell_value) f_buy(cell_value);
}

void cs_shop_btn::f_gacha_btn() {
    const object handle = self().child("gui_btn_gen");
    // The spin on the handle doubles as the guard: while it is there, further presses buy nothing.
    // It starts before the purchase, so the handle turns even when the purchase is refused.
    if (!cell_value || handle.get<cs_anim_jump>()) return;
    handle.add<cs_anim_jump>()->anim_kind = cs_anim_jump::motion::spin;
    f_buy(cell_value);
}

void cs_shop_btn::f_item_info() {
    if (cell_value) cs_gui_inv::f_infobox(self());
}

}  // namespace talvik
