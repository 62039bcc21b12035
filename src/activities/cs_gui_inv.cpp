/*
 * Builds the item screen for a kind such as "shop", "house" or "cooking", and takes it down again.
 * f_inv_appear clears the view before it, looks the kind up in the loaded layouts, and then shows
 * a shop's goods, a capsule, the salon, or the bag with the view's own cell groups. For those
 * groups, places_of turns a store's name into a span over the live game state, and add_cells binds
 * each cell to one value in it. What gets spawned carries a common tag, by which f_inv_disappear
 * finds it later.
 */
#include "activities/cs_gui_inv.h"

#include "activities/cs_cook_btn.h"
#include "activities/cs_inv_cell.h"
#include "activities/cs_shop.h"
#include "activities/cs_shop_btn.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/item_screen.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_screen.h"

namespace talvik {

// The names matter as well as the values: add_cells builds a cell's object name from them, so
// place 3 of the bag becomes "bag3".
enum class item_store { bag, rack, dining_table, lunch, ema, house, sale, outfit, cafe_kitchen };
TALVIK_ENUM(item_store, bag, rack, dining_table, lunch, ema, house, sale, outfit, cafe_kitchen);

// Cells in rows, for places that follow one another in a store.
struct cell_group {
    item_store store = item_store::bag;
    int first = 0;
    // An upper bound: fewer cells appear where the store, or a capsule's list of prizes, runs out
    // first.
    int count = 1;
    int columns = 4;
    vec2 at;                 // of the first, from its parent's top left corner
    vec2 step{192, -176};    // to the next column and row
    float size = 0;          // 0 keeps the template's
    word_list accepts{"0"};  // as `cs_inv_cell::cell_slot`
    bool stuck = false;
    asset_name hint;   // shows faintly while the cell is empty
    std::string name;  // without one: the store's, and the place
    std::string parent = "parent_right";

    TALVIK_RECORD(store, first, count, columns, at, step, size, accepts, stuck, hint, name, parent);
};

namespace {

constexpr std::string_view pf_inv_cell = "panels/items/pf_inv_cell";
constexpr std::string_view pf_shop_cell = "panels/items/pf_shop_cell";
constexpr std::string_view pf_goods = "panels/items/goods";
constexpr float shadow_over_world = 14;  // canvas units, for cells that have no card behind them
// Tells what this screen spawned from the objects that belong to its panels, which must survive a
// change of view.
constexpr std::string_view generated = "tag_inv_cell";

struct item_view {
    word_list kinds;
    word_list panels;
    std::string title;  // a system key, for the right half
    std::vector<cell_group> cells;

    TALVIK_RECORD(kinds, panels, title, cells);
};

struct item_views {
    static constexpr std::string_view ending = ".json";
    static item_views decode(std::string_view text) { return from_json<item_views>(json::parse(text)); }

    // For goods and prizes the store is not read, only the geometry and, for prizes, the count;
    // the length of a shop's stock decides how many goods appear.
    cell_group bag, goods, prizes;
    std::vector<item_view> views;

    TALVIK_RECORD(bag, goods, prizes, views);
};

// Without the asset the callers get an empty set of views, not a null to check. The fallback is
// static because a reference to it is returned.
const item_views& layouts() {
    static const item_views none;
    const auto loaded = load_asset<item_views>("item_views");
    return loaded ? *loaded : none;
}

// An index from level data or a save that is out of range gives no places.
std::span<item_value> places_of(item_store store) {
    auto& storage = cs_main::storage;
    // A negative rack_id becomes a huge number here, so the one comparison with the size refuses
    // both ends.
    const auto used = static_cast<size_t>(cs_main::rack_id);
    switch (store) {
        case item_store::bag: return storage.inventory;
        case item_store::rack: return used < storage.racks.size() ? storage.racks[used].items : std::span<item_value>{};
        case item_store::dining_table: return storage.racks[rack::dining_table].items;
        case item_store::lunch:
            // Here rack_id counts lunches, not racks. The span runs from that lunch to the end of
            // the array, and an index past the end is cut to the size, which leaves it empty.
            return std::span{cs_main::lunch_array}.subspan(std::min(used, cs_main::lunch_array.size()));
        case item_store::ema: return storage.ema;
        case item_store::house: return storage.house;
        case item_store::sale: return cs_main::sell_array;
        case item_store::outfit:
            // In "inv_chara" the outfit on show is the partner's; cs_inv_cell::lock_for tests the
            // same state to pick whose posture counts.
            return cs_main::gui_state == "inv_chara" ? cs_main::partner().equip : cs_main::player.equip;
        case item_store::cafe_kitchen: return cafe_ledger::cafecook_array;
    }
    return {};
}

// Index 6 in four columns is column 2 of row 1, so with the default step it lies 384 to the right
// of the group's start and 176 below it.
object place_cell(std::string_view kind, object parent, const cell_group& group, int index) {
    const object cell = spawn(kind, parent);
    cell.set_tag(generated);
    set_anchored_position(cell, group.at + group.step * vec2{index % group.columns, index / group.columns});
    // Scales the cell as a whole, so that its picture and text shrink with it: a size of half the
    // template's width gives a scale of 0.5.
    if (const auto rect = cell.get<ui_rect>(); rect && group.size > 0)
        cell.set_local_scale(vec3{group.size / rect->size.x});
    return cell;
}

// The answer "error" is taken to mean that there is no such string, and the shop's own name stands
// in.
std::string shop_title(const cs_shop& shop) {
    const std::string title = cs_message::f_gui_string("s-" + shop.shop_name);
    return title == "error" ? shop.shop_name : title;
}

}  // namespace

namespace {

// The interface shows and hides this screen through these.
const bool provided = (provide_item_screen({
                           [](std::string_view kind) {
                               // Looked up at each call, because the registration runs during
                               // static initialisation. With no screen the call does nothing.
                               if (const auto screen = cs_hud::gui_inv.get<cs_gui_inv>()) screen->f_inv_appear(kind);
                           },
                           [] {
                               if (const auto screen = cs_hud::gui_inv.get<cs_gui_inv>()) screen->f_inv_disappear();
                           },
                       }),
                       true);

}  // namespace

TALVIK_COMPONENT(cs_gui_inv) {
    FIELDS(gui_house, parent_left, parent_right, panels, hair_array, hair_current, hcolor_current, hair_price,
           hcolor_price, gui_col_active, gui_hairstyle);
    OPERATIONS(f_sell, f_hair_color, f_hair_next, f_hair_prev, f_hair_buy);
}

// Works on the spawned cells, so it has an effect only once the house view has been built.
void cs_gui_inv::f_house_lock() {
    const auto screen = cs_hud::gui_inv.get<cs_gui_inv>();
    if (!screen) return;
    for (const auto& cell : screen->gui_house.get_all_in_children<cs_inv_cell>()) {
        // Wide furniture at place 4 locks the cell of place 5. For place 0 the subtraction gives
        // -1, which the cast makes huge, so the next line skips it.
        const auto before = static_cast<size_t>(cell->cell_ref - 1);
        if (before >= cs_main::storage.house.size()) continue;
        const int lock = cs_main::storage.house[before].category() == category::wide_furniture ? 1 : 0;
        if (std::exchange(cell->cell_lock, lock) != lock) cell->f_set_sprite(cell->cell_value);
    }
}

void cs_gui_inv::f_inv_appear(std::string_view kind) {
    // Lets a view be opened over another without a close in between.
    f_inv_disappear();
    const auto& views = layouts().views;
    const auto found = std::ranges::find_if(views, [&](const item_view& view) { return contains(view.kinds, kind); });
    // A kind that no record lists gets an empty view, which hides all the panels. The conditional
    // yields a temporary, kept alive by the reference.
    const item_view& view = found == views.end() ? item_view{} : *found;
    cs_hud::gui_money.set_active(true);
    cs_hud::f_gui_simple();  // the right half would lie over the toolbar
    const std::string title = view.title.empty() ? "" : to_upper(cs_message::f_gui_string(view.title));
    for (const object panel : panels) {
        panel.set_active(contains(view.panels, panel.name()));
        set_text(panel.child("gui_title"), title);
    }

    // Stays null for other kinds, and also when the spot in use has no shop; the view then goes on
    // to the bag's cells.
    const auto shop = is_any(kind, "shop", "gachapon", "gachapon1") ? cs_action::interact_spot.get<cs_shop>() : nullptr;
    set_text(self().child("gui_inv_left/gui_title"),
             to_upper(shop ? shop_title(*shop) : cs_message::f_gui_string("inventory")));
    // Goods and capsules take the bag's place, so both return before its cells are added.
    if (shop && kind == "shop") return show_goods(shop->shop_array);
    if (shop) return show_capsule(shop->shop_array.empty() ? item_value{} : shop->shop_array[0]);
    // The salon shows the body in the chair where the bag would be.
    const bool salon = is_any(kind, "hair_player", "hair_chara");
    self().child("gui_inv_left").set_active(!salon);
    if (salon) return f_hair_list();

    add_cells(layouts().bag);
    for (const cell_group& group : view.cells) add_cells(group);
    if (kind == "house") f_house_lock();
    if (cs_main::gui_state == "sell") cs_hud::f_sell_price_show();
    if (!is_any(kind, "cooking", "cafecook")) return;
    // The reset reads cook_array, which whoever opens the view supplies, to choose between a count
    // of minutes and the dash shown for a cutting board.
    self().get_in_children<cs_cook_btn>()->f_timer_reset();
    // At work in the cafe, cooking costs the player nothing.
    self().find_deep("gui_legend").set_active(kind == "cooking");
    // The -1 repeats what cs_cook_btn::f_btn_start charges in the "cooking" state; change the two
    // together.
    set_text(self().find_deep("gui_legend/gui_text"),
             colored_text(to_lower(cs_message::f_gui_string("stamina")) + " : " + signed_text(-1), "yellow"));
}

// Looks only at direct children of these three parents, so a group's parent in the layout has to
// be one of them for its cells to be removed.
void cs_gui_inv::f_inv_disappear() {
    for (const object parent : {parent_left, parent_right, gui_house.child("plan")}) {
        for (const object cell : parent.children()) {
            if (cell.tag() != generated) continue;
            // Out of the tree at once: a view that is built in the same frame has cells of the same names.
            cell.set_active(false);
            cell.set_parent({});
            cell.destroy();
        }
    }
    // Both are static and outlive the cells. A cell that is disabled gives up drag_cell by itself,
    // but not target_cell.
    drag_cell = target_cell = {};
}

void cs_gui_inv::add_cells(const cell_group& group) const {
    const std::span<item_value> places = places_of(group.store);
    // Stops at the end of the store: with first 8, count 4 and ten places, cells appear for 8 and
    // 9 only.
    for (int index = 0; index < group.count && group.first + index < std::ssize(places); ++index) {
        const int place = group.first + index;
        const object holder = place_cell(pf_inv_cell, self().find_deep(group.parent), group, index);
        holder.set_name(group.name.empty() ? fmt::format("{}{}", to_json(group.store).as_text(), place) : group.name);
        const auto cell = holder.get<cs_inv_cell>();
        cell->cell_slot = group.accepts;
        cell->cell_ref = place;
        cell->cell_lock = group.stuck ? cs_inv_cell::stuck : cs_inv_cell::free;
        cell->hint = group.hint;
        if (group.store == item_store::outfit) holder.get<ui_image>()->shadow = shadow_over_world;
        // Comes last because it draws the cell at once, using the lock and hint set above. The
        // cell keeps the address of the place, so the store must not move its items while the view
        // is open.
        cell->stand_for(places[place]);
    }
}

void cs_gui_inv::show_goods(std::span<const item_value> goods) const {
    const cell_group& group = layouts().goods;
    const object window = spawn(pf_goods, parent_left);
    // The window carries the tag as a direct child of parent_left, since f_inv_disappear does not
    // search inside its content.
    window.set_tag(generated);
    const object content = window.child("content");
    // Rounds up: nine goods in four columns need three rows. The row step is negative, so the next
    // line negates it to get a height.
    const auto rows = (std::ssize(goods) + group.columns - 1) / std::max(group.columns, 1);
    content.get<ui_rect>()->size.y = static_cast<float>(rows) * -group.step.y;
    for (int place = 0; place < std::ssize(goods); ++place) {
        // An empty entry leaves a gap, as the position comes from the index and not from a running
        // count.
        if (!goods[place]) continue;
        const object cell = place_cell(pf_shop_cell, content, group, place);
        cell.set_name("shop" + goods[place].id());
        cell.get<cs_shop_btn>()->f_set_sprite(goods[place]);
    }
}

void cs_gui_inv::show_capsule(const item_value& capsule) const {
    self().find_deep("gacha_cell").get<cs_shop_btn>()->f_set_sprite(capsule);
    const std::vector<item_value> prizes = prizes_of(capsule);
    for (int place = 0; place < std::min<int>(std::ssize(prizes), layouts().prizes.count); ++place) {
        const auto cell = place_cell(pf_inv_cell, parent_left, layouts().prizes, place).get<cs_inv_cell>();
        // Makes on_pointer_down ignore the cell, so a prize can be neither dragged nor tapped.
        cell->cell_lock = cs_inv_cell::display_only;
        // Set directly and not through stand_for, which would keep a pointer into this local list
        // after it is gone.
        cell->cell_value = prizes[place];
        cell->f_set_sprite(prizes[place]);
    }
}

}  // namespace talvik
