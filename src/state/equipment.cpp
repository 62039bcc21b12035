#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/physics/queries.h"
#include "state/cs_main.h"
#include "state/needs.h"
#include "state/shortcuts.h"

namespace talvik {
namespace {

void dress(cs_clothes& clothes, size_t place, const item_value& item) {
    constexpr std::array<void (cs_clothes::*)(const item_value&), outfit::count> setters{
        &cs_clothes::f_change_chest,   &cs_clothes::f_change_shorts,  &cs_clothes::f_change_tights,
        &cs_clothes::f_change_shoes,   &cs_clothes::f_change_skirt,   &cs_clothes::f_change_shirt,
        &cs_clothes::f_change_tail,    &cs_clothes::f_change_hat,     &cs_clothes::f_change_hold,
        &cs_clothes::f_change_wrist_l, &cs_clothes::f_change_wrist_r, &cs_clothes::f_change_acc};
    if (place < setters.size()) (clothes.*setters[place])(item);
}

// A point of fashion for each thousand that the piece costs.
void reward_first_wear(const item_value& piece) {
    if (contains(cs_main::player.exp1, piece.id())) return;
    cs_main::player.exp1.push_back(piece.id());
    cs_main::f_skill_effect("fashion", static_cast<float>(std::clamp(cs_main::f_sell_price(piece) / 1000, 1, 10)));
}

object seat_ahead() {
    constexpr float date_reach = 5;  // m
    const object player = cs_main::obj_player;
    const object date = cs_main::date_spot;
    if (date.name() == "trigger_date" && distance(player.position(), date.position()) < date_reach) return date;

    object seat;
    for (const object near : overlap_sphere(player.position() + player.up() + player.forward() * 0.8f, 0.5f)) {
        const bool named = is_any(near.name(), "trigger_table", "trigger_2table", "trigger_2desk", "trigger_wslide");
        if (named || near.tag() == "tag_bench") seat = near;
    }
    return seat;
}

}  // namespace

void cs_main::f_slot_change(std::string_view code, const item_value& item) {
    const item_value piece = item.id();
    const auto place = static_cast<size_t>(std::ranges::find(outfit::codes, code) - outfit::codes.begin());
    const object wearer = gui_state == "inv_chara" ? obj_chara : obj_player;
    if (const auto clothes = wearer.get<cs_clothes>()) dress(*clothes, place, piece);
    if (gui_state == "inv_player" && piece && place != outfit::held) reward_first_wear(piece);
}

void cs_main::f_hold_update() {
    if (!obj_player) return;
    const category kind = held().category();
    const bool usable = is_any(kind, category::pillow, category::swim_float, category::tool) || riding_bicycle();
    cs_hud::gui_phone_btn.set_active(!riding_bicycle());  // the phone does not come out on the saddle
    cs_hud::gui_drop_btn.set_active(usable);

    if (kind == category::tool && cs_body::tool_raised() && body()) {
        body()->f_wgun_reset();
    } else {
        cs_body::wgun = kind == category::tool ? tool_mode::lowered : tool_mode::none;
    }
    holds_water(held()) ? cs_hud::f_wgun_update(held().quality(0)) : f_money_update(0);
}

void cs_main::f_drop_btn() {
    if (!is_any(gui_state, "none", "nogui")) return;
    if (held().category() == category::tool && body()) body()->f_wgun_switch();
    f_item_drop_pre(false);
    if (riding_bicycle()) play_on_player("sfx/sfx_bicycle1");
}

void cs_main::f_item_drop_pre(bool block_override) {
    const bool is_pillow = held().category() == category::pillow;
    if (!is_pillow && held().category() != category::swim_float) return;
    const object seat = seat_ahead();
    if (block_override) return is_pillow ? f_pillow({}) : f_item_drop(seat);

    if (cs_body::sit_state != posture::free) return cs_message::f_gui_message("sitlock");
    const bool blocked = cs_hud::f_player_space_forward();
    if (blocked && !seat) return cs_message::f_gui_message("poslock");
    if (is_pillow) return f_pillow(seat);
    if (!blocked) f_item_drop(seat);
}

}  // namespace talvik
