/*
 * Carries out the drop of one cell's item on another. move_item first asks may_move, which only
 * judges, then apply_move, which picks one way to do it: recycling, opening a capsule, exchanging
 * covers, merging stacks or swapping. Writes to a cell mostly go through put, which also dresses
 * the body when the cell is a worn place of an open equipment screen. refresh_world then brings
 * the displays in line with the cells. Much depends on cs_main::gui_state, so the screen must
 * still be the one that the cells belong to.
 */
#include "activities/item_moves.h"

#include "activities/cafe_job/cs_cafe.h"
#include "activities/cs_cook_btn.h"
#include "activities/cs_gui_inv.h"
#include "activities/cs_inv_cell.h"
#include "activities/notebook/cs_book.h"
#include "appearance/cs_clothes.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "hud/game_flow.h"
#include "platform/scene/spawn.h"
#include "platform/storage/files.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "state/needs.h"
#include "world/cs_action.h"
#include "world/cs_spawn_top.h"
#include "world/displays.h"

namespace talvik {
namespace {

constexpr std::string_view fortune_capsule = "92000";

bool is_players_hand(const cs_inv_cell& cell) {
    return cs_main::gui_state == "inv_player" && cell.kind() == cell_kind::hand;
}

bool is_cover_on_pillow(const cs_inv_cell& source, const cs_inv_cell& target) {
    return source.cell_value.category() == category::pillow_cover && target.cell_value.category() == category::pillow;
}

// Each place of the house owns the rack of its number, but there is one rack fewer than places.
bool has_rack(int house_place) {
    return house_place < std::ssize(cs_main::storage.racks);
}

// The first two racks are the wardrobe's and the bed's, not the curtains'.
bool holds_things(const cs_inv_cell& furniture) {
    // Bag cells and furniture without a rack hold nothing by definition. The has_rack test must
    // come before the lookup below, which would otherwise read past the last rack.
    if (!furniture.typed() || !furniture.cell_value || furniture.cell_ref <= rack::bed ||
        !has_rack(furniture.cell_ref)) {
        return false;
    }
    return !std::ranges::all_of(cs_main::storage.racks[furniture.cell_ref].items, &item_value::empty);
}

bool is_storage_furniture(const item_value& item) {
    // Other items are ruled out here, before a model is spawned for the test.
    if (!item.listed_in(cs_main::house_allow)) return false;
    const object sample = spawn_inactive(item_entry(item)["file"].text);
    sample.destroy();
    return static_cast<bool>(sample.get_in_children<cs_spawn_top>());
}

bool house_allows(const cs_inv_cell& source, const cs_inv_cell& target) {
    // Both ends are checked, as a swap would carry off the furniture at the target too.
    if (holds_things(source) || holds_things(target)) return refuse("notempty");
    if (!target.typed()) return true;
    if (!has_rack(target.cell_ref) && is_storage_furniture(source.cell_value)) return refuse("cantdo");
    const auto& house = cs_main::storage.house;
    // Wide furniture also needs the next place free. Dropped on place 4 it is refused while
    // house[5] is filled; on the last place there is no neighbour to ask.
    const int next = target.cell_ref + 1;
    const bool room_beside = next >= std::ssize(house) || !house[next];
    return source.cell_value.category() != category::wide_furniture || room_beside || refuse("wideplace");
}

bool may_move(const cs_inv_cell& source, const cs_inv_cell& target) {
    // The target's item is asked as well, since a swap would take it out of the hand.
    if (stays_in_hand(source.cell_value) || stays_in_hand(target.cell_value)) return refuse("cantdo");
    if (cs_main::gui_state == "house" && !house_allows(source, target)) return false;
    if (in_equipment_view() &&
        cs_cafe::keeps_out_of_job_bag(source.typed(), target.typed(), !target.cell_value.empty()))
        return refuse("cantdo");
    // What would come back might not fit where this one came from.
    return !source.typed() || !target.cell_value || is_cover_on_pillow(source, target);
}

// Whether a thing of its kind belongs in that place at all, as a pan on the cooker or a television on a shelf's top.
bool belongs(const cs_inv_cell& target, const item_value& item) {
    if (target.kind() == cell_kind::wardrobe) return true;
    if (target.kind() == cell_kind::shelf) {
        return !item.listed_in(cs_main::house_allow) && !item.listed_in(cs_main::shelf_disallow);
    }
    // An ordinary place lists either whole categories or single items, so one match of either sort
    // is enough.
    return contains(target.cell_slot, item.category_code()) || contains(target.cell_slot, item.text());
}

// Dropping a thing on its own double, or a stack on a worn one, changes nothing, and needs no words.
bool changes_anything(const cs_inv_cell& target, const item_value& item) {
    // In these two kinds of place an equal id does not stop the move.
    if (is_any(target.kind(), cell_kind::wardrobe, cell_kind::shelf)) return true;
    if (item.id() == target.cell_value.id()) return false;
    // swap_items sends the rest of a stack back to the source cell, which leaves no room for a
    // displaced item. So a stack of 5 is turned away from a filled place here, or the worn thing
    // would be lost.
    return !(in_equipment_view() && target.cell_value && item.listed_in(cs_main::stack_allow) && stack_size(item) > 1);
}

void dress(cs_clothes& clothes, size_t place, const item_value& item) {
    // The order must be that of the outfit's places, as the place is the index. When outfit::count
    // grows, a setter has to be added: a missing one would be a null pointer that still passes the
    // size check below.
    constexpr std::array<void (cs_clothes::*)(const item_value&), outfit::count> setters{
        &cs_clothes::f_change_chest,   &cs_clothes::f_change_shorts,  &cs_clothes::f_change_tights,
        &cs_clothes::f_change_shoes,   &cs_clothes::f_change_skirt,   &cs_clothes::f_change_shirt,
        &cs_clothes::f_change_tail,    &cs_clothes::f_change_hat,     &cs_clothes::f_change_hold,
        &cs_clothes::f_change_wrist_l, &cs_clothes::f_change_wrist_r, &cs_clothes::f_change_acc};
    if (place < setters.size()) (clothes.*setters[place])(item);
}

// Dresses the body whose screen is open after a cell has written `item` to the place with that one of
// `outfit::codes`.
void wear(std::string_view code, const item_value& item) {
    const auto place = static_cast<size_t>(std::ranges::find(outfit::codes, code) - outfit::codes.begin());
    const object wearer = cs_main::gui_state == "inv_chara" ? cs_main::obj_chara : cs_main::obj_player;
    // The clothes get the bare id, without count or quality, while f_slot_change below gets the
    // whole item.
    if (const auto clothes = wearer.get<cs_clothes>()) dress(*clothes, place, item_value{item.id()});
    ui().show(cs_main::f_slot_change(code, item));
}

void put(cs_inv_cell& cell, const item_value& item) {
    cell.store(item);
    // Runs after the store and passes on what the cell now holds. An empty item takes the old one
    // off.
    if (cell.typed() && in_equipment_view()) wear(cell.kind(), cell.cell_value);
}

// The cooking screen starts its timer anew whenever what lies in it changes.
void refresh_displays(int id) {
    if (!cs_action::interact_spot) return;
    if (is_any(cs_main::gui_state, "cooking", "cafecook")) {
        if (const auto button = cs_hud::gui_inv.get_in_children<cs_cook_btn>()) button->f_timer_reset();
    }
    respawn_displays(cs_action::interact_spot, id);
}

void recycle(cs_inv_cell& source, const cs_inv_cell& bin) {
    const item_value item = source.cell_value;
    // Refused before anything is touched, so the item stays in its cell.
    if (item.listed_in(cs_main::recycle_disallow)) return cs_message::f_gui_message("cantdo");
    if (const auto file = item.category() == category::photo ? item.photo_file() : std::nullopt) {
        // The photo leaves the player's list in any case, but its file goes only when no save
        // still holds that number; an older save would otherwise lose its picture.
        std::erase(cs_main::player.photo, std::to_string(item.count()));
        if (!photo_in_a_save(item.count())) user_files::remove(*file);
    }
    cs_sfx::f_gui_sfx("sfx_impact");
    cs_alerter::f_scale(item, bin.self());
    source.store({});
}

// The day's fortune is worn at once, and the charm that it displaces takes the capsule's place in the bag.
void wear_fortune(cs_inv_cell& capsule, const item_value& fortune) {
    // One step puts the fortune into the record and hands back the old charm for the capsule's
    // cell. If no charm was worn, that cell ends up empty.
    capsule.store(std::exchange(cs_main::player.equip[outfit::charm], fortune));
    wear(cell_kind::accessory, {});
    // The accessory cell is not one of the two in the move, so it is looked up through the whole
    // screen and written here to match the record.
    for (const auto& cell : capsule.self().root().get_all_in_children<cs_inv_cell>()) {
        if (cell->kind() == cell_kind::accessory) cell->store(fortune);
    }
}

void open_capsule(cs_inv_cell& source, const cs_inv_cell& hand) {
    const bool fortune = source.cell_value.id() == fortune_capsule;
    // Checked before the capsule is opened, so a player who already wears a day charm keeps the
    // capsule.
    if (fortune && cs_main::player.equip[outfit::charm].category() == category::day_charm) {
        return cs_message::f_gui_message("lucklimit");
    }
    const auto prize = cs_gui_inv::f_gacha_open(source.cell_value);
    // Without a prize the capsule stays where it was.
    if (!prize) return;
    // An ordinary prize takes the capsule's own cell. The hand is only where the capsule was
    // dropped, and what it holds does not change.
    fortune ? wear_fortune(source, *prize) : source.store(*prize);
    cs_alerter::f_disappear(*prize, hand.self());
}

// The two share the last digits of their ids, which stand for the design.
void exchange_covers(cs_inv_cell& cover, cs_inv_cell& pillow) {
    const auto in_design_of = [](const item_value& thing, const item_value& other) {
        // The first three characters, the category, stay, and the rest comes from the other: a
        // cover AAA05 on a pillow BBB02 leaves the cover AAA02 and the pillow BBB05.
        return item_value{thing.category_code() + other.id().substr(3)};
    };
    // Both results are worked out before either cell is written, as each needs the other's old id.
    const item_value old_cover = in_design_of(cover.cell_value, pillow.cell_value);
    cs_main::player.pillow = in_design_of(pillow.cell_value, cover.cell_value);
    put(pillow, cs_main::player.pillow);
    put(cover, old_cover);
}

void merge_stacks(cs_inv_cell& source, cs_inv_cell& target) {
    const int held = stack_size(target.cell_value), offered = stack_size(source.cell_value);
    // Fills the target up to the limit and leaves the rest. If the limit were 10, 8 held and 5
    // offered would move 2, giving 10 and 3. The lower bound keeps a target already over the limit
    // from giving anything back.
    const int moved = std::clamp(largest_stack - held, 0, offered);
    target.store(stack_of(target.cell_value, held + moved));
    source.store(stack_of(source.cell_value, offered - moved));
}

// In the story, whoever has nobody else makes the pillow her partner by taking it in her arms.
void follow_pillow(const cs_inv_cell& source, const cs_inv_cell& target) {
    pstats& player = cs_main::player;
    if (source.cell_value.category() != category::pillow || player.mode != game_mode::story) return;
    if (is_players_hand(target)) {
        // Only an empty partner slot is filled, so somebody who is already the partner stays. The
        // pillow held is recorded either way.
        if (player.gfref == girl_slot::none) player.gfref = girl_slot::pillow;
        player.pillow = source.cell_value;
        keep_one_pillow();
    } else if (is_players_hand(source) && player.gfref == girl_slot::pillow) {
        player.gfref = girl_slot::none;
    }
}

void swap_items(cs_inv_cell& source, cs_inv_cell& target) {
    // Must come before the cells are written, as it reads from the source which pillow is moving.
    follow_pillow(source, target);
    item_value moving = source.cell_value, returning = target.cell_value;
    // Only one of a stack is worn or held.
    if (target.typed() && in_equipment_view() && moving.listed_in(cs_main::stack_allow) && stack_size(moving) > 1) {
        // Of a stack of 5, one goes to the target as a bare id and 4 return to the source. The
        // target is empty by now, as changes_anything has turned away filled ones.
        returning = stack_of(moving, stack_size(moving) - 1);
        moving = moving.id();
    }
    // The source is written first, so a thing moved from one worn place to another is taken off
    // before it is put on.
    put(source, returning);
    put(target, moving);
}

void apply_move(cs_inv_cell& source, cs_inv_cell& target) {
    const item_value item = source.cell_value;
    // The order of these checks matters. The bin and the hand's capsule opening come first,
    // because neither leaves the item in the target, so locks and accepted kinds do not count for
    // them.
    if (target.kind() == cell_kind::recycle) return recycle(source, target);
    if (item.category() == category::capsule && is_players_hand(target)) return open_capsule(source, target);
    if (target.typed() && target.is_locked()) return;
    // Stands before the check of kinds, because the cover does not take the pillow's place but
    // changes its design.
    if (is_cover_on_pillow(source, target)) return exchange_covers(source, target);
    if (target.typed() && !belongs(target, item)) return cs_message::f_gui_message("wrongplace");
    if (target.typed() && !changes_anything(target, item)) return;
    const bool same_stack = item.id() == target.cell_value.id() && item.listed_in(cs_main::stack_allow);
    // Stacks merge only in bag cells. In a typed place even an equal stack is swapped, if it gets
    // this far.
    same_stack && !target.typed() ? merge_stacks(source, target) : swap_items(source, target);
}

void refresh_world(const cs_inv_cell& source, const cs_inv_cell& target) {
    const std::string& view = cs_main::gui_state;
    if (view == "sell") cs_hud::f_sell_price_show();
    if (view == "house") cs_gui_inv::f_house_lock();
    // Sorting the bag beside the cooker changes nothing in it, so a move between two bag cells
    // must not start the timer anew.
    if (is_any(view, "cooking", "cafecook", "table", "lunch") && (source.typed() || target.typed())) {
        refresh_displays(view == "lunch" ? cs_main::rack_id : 0);
    }
    if (!view.starts_with("rack") && !is_any(view, "sink", "emastand", "fridge", "bed", "house")) return;
    // Each end stands for a rack of its own, so a move between two places redraws both, and one
    // from the bag redraws only the place.
    for (const cs_inv_cell* cell : {&source, &target}) {
        if (cell->typed()) refresh_displays(cell->cell_ref);
    }
}

}  // namespace

bool in_equipment_view() {
    return is_any(cs_main::gui_state, "inv_player", "inv_chara");
}

void move_item(cs_inv_cell& source, cs_inv_cell& target) {
    if (source.cell_value && may_move(source, target)) apply_move(source, target);
    // From here on the steps also run after a refused move, which then still gets its click.
    refresh_world(source, target);
    // The bin is left out because recycle plays a sound of its own.
    if (target.kind() != cell_kind::recycle) cs_sfx::f_gui_sfx("sfx_click");
    if (cs_main::gui_state == "inv_player" && is_players_hand(target)) cs_book::f_read_held();
}

}  // namespace talvik
