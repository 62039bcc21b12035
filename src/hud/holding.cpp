// The hand, the money and the sell screen: what the interface shows of them, and the buttons that act on them.
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "platform/ui/ui.h"
#include "state/bag.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "state/needs.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

int shown_money = 0;  // what the money label says, while it shows the money

}  // namespace

// Refreshes the controls that depend on the held item. The drop button also shows on the saddle,
// since f_drop_btn rings the bell there.
void cs_hud::f_records_shown() {
    const item_value& held = cs_main::held();
    const bool usable =
        is_any(held.category(), category::pillow, category::swim_float, category::tool) || riding_bicycle();
    gui_phone_btn.set_active(!riding_bicycle());  // the phone does not come out on the saddle
    gui_drop_btn.set_active(usable);
    // One or the other is drawn: quality(0) of an item that holds water, or else the money.
    holds_water(held) ? f_wgun_update(held.quality(0)) : f_money_show();
    if (!gui_stats.active()) return;
    if (cs_main::gui_state == "stats_player") f_player_stats();
    if (cs_main::gui_state == "stats_chara") f_chara_stats();
}

// Records the amount as it draws it, which is what refresh_money later compares with.
void cs_hud::f_money_show() {
    shown_money = cs_main::player.money;
    set_sprite(gui_money.child("badge"), "ui/badges/money");
    set_text(gui_money.child("gui_text"), money_text(shown_money));
}

// Redraws only on a difference: with 500 shown and 450 owned it writes 450, and a second call does
// nothing.
void cs_hud::refresh_money() {
    if (cs_main::player.money != shown_money) f_money_show();
}

// One button, three uses: it switches a tool, puts down a pillow or float, or rings the bell.
// f_put_down can be called regardless, as it returns at once for other categories.
void cs_hud::f_drop_btn() {
    if (!is_any(cs_main::gui_state, "none", "nogui")) return;
    if (cs_main::held().category() == category::tool && cs_main::body()) cs_main::body()->f_wgun_switch();
    f_put_down();
    if (riding_bicycle()) play_on_player("sfx/sfx_bicycle1");
}

// The posture is checked before the room, so a player who is not free hears "sitlock" even where
// the way is blocked too. A seat ahead excuses a pillow from needing clear room, but not a float.
void cs_hud::f_put_down() {
    const bool is_pillow = cs_main::held().category() == category::pillow;
    if (!is_pillow && cs_main::held().category() != category::swim_float) return;
    const object seat = seat_ahead();
    if (cs_body::sit_state != posture::free) return ui().say("sitlock");
    const bool blocked = f_player_space_forward();
    if (blocked && !seat) return ui().say("poslock");
    if (is_pillow) return put_pillow_down(seat);
    if (!blocked) put_float_down(seat);
}

// The object leaves the world only once the bag has taken its item; with a full bag it stays where
// it was. A negative result from store_in_bag means that nothing was stored.
void cs_hud::f_obtain_final() {
    const auto marker = cs_camera::action_details.child("pf_item_obtain").get<cs_action>();
    if (!marker || !cs_body::action_trigger) return;
    const bool stored = store_in_bag(marker->obtain) >= 0;
    if (stored) {
        cs_body::action_trigger.parent().destroy();
        ui().notify({marker->obtain.text(), "item"});
        pick_up_gesture();
    }
    f_close_all();
    // Only now, as closing hides the speech box.
    if (!stored) ui().say("invfull");
}

void cs_hud::f_sell_price_show() {
    set_text(gui_sell.find_deep("gui_sell_price"), money_text(cs_main::f_sell_price(cs_main::sell_array[0])));
}

// The outcome of paying goes to show(), and where that returns false the screen stays open and the
// label is left alone.
void cs_hud::f_rent_pay() {
    if (!ui().show(cs_main::f_rent_pay())) return;
    refresh_money();
    f_close_all();
}

}  // namespace talvik
