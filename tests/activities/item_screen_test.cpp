/*
 * Drives the item screens from code: a test fills the bag, racks, house or equipment, opens a
 * view, drops one cell on another and reads the same storage back. A drop names its source through
 * the shared cs_gui_inv::drag_cell and then calls the receiver of the target cell. The storage,
 * the view's name and the rack number are static members of cs_main, so they are set before a view
 * opens. One long random run checks that items are conserved, and short tests pin single rules,
 * including what spots in the world show.
 */
#include "activities/cs_gui_inv.h"
#include "activities/cs_inv_cell.h"
#include "activities/item_moves.h"
#include "avatar/cs_body.h"
#include "flow/cs_save.h"
#include "hud/cs_hud.h"
#include "hud/shortcuts.h"
#include "platform/scene/query.h"
#include "support/hud_test.h"
#include "world/cs_action.h"
#include "world/cs_spawn_top.h"

namespace talvik {
namespace {

using testing::ElementsAre;

class item_screen : public hud_test {
protected:
    item_screen() {
        bag = {};
        cs_main::storage.house = {};
    }

    // The view "sellsq" runs under the state "sell", yet show_item_screen still gets the name
    // "sellsq". Both globals are written before the call, so the screen never opens with the rack
    // of an earlier visit.
    static void open(std::string_view kind, int rack = 0) {
        cs_main::gui_state = kind == "sellsq" ? "sell" : kind;
        cs_main::rack_id = rack;
        show_item_screen(kind);
    }

    // The receiver takes no argument and so cannot be told its source; drag_cell has to hold it
    // before the call.
    static void drop(object from, object to) {
        cs_gui_inv::drag_cell = from;
        to.get<cs_inv_cell>()->f_drop_receive();
    }

    static void drop(std::string_view from, std::string_view to) { drop(find_object(from), find_object(to)); }

    // References to the live storage, so a test that writes here changes what the screen works on,
    // and reads back the result without copying.
    static inline auto& house = cs_main::storage.house;
    static inline auto& racks = cs_main::storage.racks;
};

// How many of each item there are anywhere. A cover and a pillow only ever swap designs, so each counts twice: as its
// kind and as its design.
std::map<std::string, int> census() {
    std::map<std::string, int> counts;
    const auto count = [&](std::span<const item_value> items) {
        for (const item_value& item : items) {
            // Dropping the cover 91205 on the pillow 90203 leaves 90205 and 91203. Counting whole
            // ids would report two items lost and two made, while the kinds and the designs 03 and
            // 05 still add up.
            if (is_any(item.category(), category::pillow, category::pillow_cover)) {
                ++counts[item.category_code()];
                ++counts["design " + item.id().substr(3)];
            } else if (item) {
                // A stackable item counts by its size, so that pouring one stack into another
                // leaves the total as it was.
                counts[item.id()] += item.listed_in(cs_main::stack_allow) ? stack_size(item) : 1;
            }
        }
    };
    const cstored& stored = cs_main::storage;
    for (const item_rack& rack : stored.racks) count(rack.items);
    // Every place that a move can reach in these views has to be listed, or an item put there
    // would look lost. The containers are viewed as spans so that one list can hold them all.
    for (const std::span<const item_value> items : std::initializer_list<std::span<const item_value>>{
             stored.inventory, stored.ema, stored.house, cs_main::player.equip, cs_main::partner().equip,
             cs_main::sell_array, cs_main::lunch_array}) {
        count(items);
    }
    return counts;
}

TEST_F(item_screen, random_moves_neither_make_nor_lose_an_item) {
    constexpr std::string_view views[] = {"inv_player", "inv_chara", "wardrobe", "bed",      "table",  "lunch",
                                          "cooking",    "fridge",    "racka",    "rackb",    "rackc",  "sink",
                                          "house",      "sell",      "sellsq",   "emastand", "recycle"};
    std::vector<item_value> goods;
    for (const catalogue* items : {&cs_main::xml_items, &cs_main::xml_food, &cs_main::xml_clothes}) {
        for (const xml_element* entry : items->entries()) goods.emplace_back((*entry)["uid"].text);
    }
    // These values would seldom come up among the whole catalogue, so each is added twelve times:
    // part-filled and full stacks, a pillow, a cover and furniture.
    for (const char* tricky : {"91001/0/60", "91001/0/99", "91003/0/2", "90201", "91203", "94407", "94304", "93011"}) {
        goods.insert(goods.end(), 12, tricky);
    }
    int moved = 0;
    for (int visit = 0; visit < 1000; ++visit) {
        // Some places stay empty, so that drops meet free targets as well as occupied ones.
        for (item_value& place : bag) place = random_int(0, 4) == 0 ? item_value{} : random_pick(goods);
        open(random_pick(views), random_int(0, 6));
        std::vector<object> cells;
        for (const auto& cell : cs_hud::gui_inv.get_all_in_children<cs_inv_cell>()) {
            if (cell->live()) cells.push_back(cell->self());
        }
        // The total is taken after the bag has been refilled, since the refill itself makes and
        // destroys items.
        auto expected = census();
        // A locked source or a cell dropped on itself is drawn again without being counted, so the
        // loop ends only if the view has an unlocked cell and at least one other.
        for (int moves = 0; moves < 100;) {
            const object from = random_pick(cells), to = random_pick(cells);
            const auto source = from.get<cs_inv_cell>(), target = to.get<cs_inv_cell>();
            if (source->cell_lock != cs_inv_cell::free || from == to) continue;
            ++moves;
            // Copied before the drop, because afterwards the source cell may show something else.
            const item_value item = source->cell_value;
            drop(from, to);
            moved += source->cell_value != item;
            // Opening a capsule in the hand or recycling an item changes the total on purpose, so
            // the total is taken afresh and the comparison below holds trivially for that one
            // move.
            const bool opened = item.category() == category::capsule && target->kind() == cell_kind::hand;
            if (opened || target->kind() == cell_kind::recycle) expected = census();
            ASSERT_EQ(census(), expected) << cs_main::gui_state << ": " << item.text() << " to " << to.name();
        }
        // However the clothes were swapped about, the player must never be left without a value in
        // these two places.
        ASSERT_TRUE(player.equip[outfit::shirt] && player.equip[outfit::skirt]);
        run_frame();
    }
    // If every drop were refused, the totals would hold as well and prove nothing. Of the 100,000
    // drops tried, more than a fifth must have changed their source.
    EXPECT_GT(moved, 20'000);
}

TEST_F(item_screen, the_bag_fills_the_last_stack_with_room_before_an_empty_place) {
    bag = {"0", "91001/0/5", "91001/0/98", "91001/0/99"};
    // The search adds the item to the stack that it finds: 98 becomes 99 at place 2. The next
    // single one finds both later stacks full and turns 5 into 6 at place 1. A stack of two is not
    // merged, so it gets the empty place 0.
    EXPECT_EQ(cs_gui_inv::f_find_empty("91001"), 2);
    EXPECT_EQ(cs_gui_inv::f_find_empty("91001"), 1);
    EXPECT_EQ(cs_gui_inv::f_find_empty("91001/0/2"), 0);
    EXPECT_EQ(bag[1], "91001/0/6");
    EXPECT_TRUE(cs_gui_inv::f_inv_find("91001"));
    EXPECT_FALSE(cs_gui_inv::f_inv_delete("91001"));
    bag.fill("30001");
    // With no empty place and no stack to join, the answer is -1, which must not be used as an
    // index.
    EXPECT_EQ(cs_gui_inv::f_find_empty("30001"), -1);
}

TEST_F(item_screen, each_view_takes_only_what_belongs_there) {
    struct move {
        std::string_view view;
        item_value item;
        std::string_view target;
        bool taken;
        // Left empty in the rows that are taken, which also demands that a successful move says
        // nothing.
        std::string_view refusal;
    };
    // A thing of a kind that does not go there is refused in words, as every other refusal is.
    const move moves[] = {
        {"wardrobe", "94304", "rack3", true},
        {"racka", "94304", "rack3", false, "wrongplace"},
        {"racka", "91001", "rack3", false, "wrongplace"},
        {"racka", "31001/40/2", "rack3", true},
        {"emastand", "90501", "ema0", true},
        {"emastand", "90301", "ema0", false, "wrongplace"},
        {"cooking", "99801", "rack0", true},
        {"cooking", "32001", "rack0", false, "wrongplace"},
        {"sell", "93011", "pf_sell_cell", true},
        {"sell", "93018", "pf_sell_cell", false, "wrongplace"},
        {"inv_player", "51014", "outfit7", true},
        {"inv_player", "51014", "outfit5", false, "wrongplace"},
        {"recycle", "90201", "bin", false, "cantdo"},
        {"wardrobe", "90601", "rack0", false, "cantdo"},
        {"house", "94407", "house10", false, "wrongplace"},
        {"house", "94304", "house34", true},
        {"house", "94321", "house35", true},
        {"house", "94304", "house35", false, "cantdo"},
    };
    for (const move& each : moves) {
        // Set again for every row, as a move that was taken has changed this place.
        bag[0] = each.item;
        open(each.view, 5);
        drop("bag0", each.target);
        SCOPED_TRACE(fmt::format("{} {}", each.view, each.item.text()));
        // The move counts as taken when the bag place no longer holds the item, whether it was
        // emptied or got something in exchange.
        EXPECT_EQ(bag[0] != each.item, each.taken);
        EXPECT_EQ(said(), each.refusal);
    }
}

TEST_F(item_screen, stacks_keep_their_excess_and_give_one_to_the_hand) {
    bag = {"91001/0/60", "91001/0/50"};
    open("inv_player");
    drop("bag0", "bag1");
    // The two stacks hold 110 together: the target fills up to 99 and the remaining 11 stay where
    // they came from.
    EXPECT_THAT(std::span{bag}.first(2), ElementsAre("91001/0/11", "91001/0/99"));
    drop("bag0", "outfit8");
    // The hand gets a single one, written as the bare id, and the stack drops from 11 to 10.
    EXPECT_EQ(cs_main::held(), "91001");
    EXPECT_EQ(bag[0], "91001/0/10");
}

TEST_F(item_screen, the_pillow_becomes_the_partner_only_when_it_reaches_the_hand) {
    player.mode = game_mode::story;
    player.gfref = girl_slot::none;
    player.pillow = "90201";
    bag = {"90203", "91205"};
    cs_body::sit_state = posture::seated;  // which locks the hand
    open("inv_player");
    drop("bag0", "outfit8");
    EXPECT_EQ(player.gfref, girl_slot::none);
    EXPECT_EQ(player.pillow, "90201");

    cs_body::sit_state = posture::free;
    open("inv_player");
    drop("bag0", "outfit8");
    EXPECT_EQ(player.gfref, girl_slot::pillow);
    drop("bag1", "outfit8");
    // The cover gives its design 05 to the held pillow and takes the old 03 back into the bag. The
    // record of the player's pillow has to follow the one in the hand.
    EXPECT_THAT((std::array{cs_main::held(), player.pillow, bag[1]}), ElementsAre("90205", "90205", "91203"));
    drop("outfit8", "bag1");  // taken
    EXPECT_EQ(player.gfref, girl_slot::pillow);
    // Place 2 is empty, so the pillow really leaves the hand this time, and the partner goes with
    // it.
    drop("outfit8", "bag2");
    EXPECT_EQ(player.gfref, girl_slot::none);
}

TEST_F(item_screen, what_is_eaten_behind_the_open_screen_cannot_be_taken_back) {
    racks[rack::dining_table].items[0] = "33011/90";
    open("table");
    // The open screen was built while the dish was there. The drop must go by the storage as it is
    // now, or the eaten dish would come back.
    racks[rack::dining_table].items[0].clear();
    drop("dining_table0", "bag0");
    EXPECT_EQ(bag[0], "0");
}

TEST_F(item_screen, a_cooker_gives_its_dish_as_it_is_now_and_does_not_open_without_a_rack) {
    // Imitates the action button at a given point, first resetting the state to "none" so that no
    // open screen takes the press.
    const auto use = [](object point) {
        cs_main::gui_state = "none";
        cs_body::action_trigger = point;
        cs_hud::f_action_btn();
    };
    racks[3].items[0] = "31012/100";
    const object plate = object::create("plate");
    const auto spot = plate.add<cs_spawn_top>([](cs_spawn_top& added) {
        added.array_ref = "cook_array";
        added.rack_id = 3;
    });
    // The dish ages after the spot has already shown it. Picking it up has to give the 70/3 that
    // the rack holds now, not the 100 it was shown with.
    racks[3].items[0] = "31012/70/3";
    use(plate.child("obj_spawned/pf_item_obtain"));
    EXPECT_THAT((std::array{bag[0], racks[3].items[0]}), ElementsAre("31012/70/3", "0"));

    spot->array_id = 35;
    const object hob = object::create("hob");
    // Placed under the plate, whose spot now has 35 as its array_id, the hob is expected to refuse
    // with words instead of opening.
    hob.set_parent(plate);
    hob.add<cs_action>()->action = "cooking";
    use(hob);
    EXPECT_EQ(said(), "cantdo");
}

TEST_F(item_screen, a_fortune_is_worn_at_once_and_only_one_a_day) {
    player.equip[outfit::charm] = "90301/40";
    bag = {"92000", "92000"};
    open("inv_player");
    drop("bag0", "outfit8");
    // Although dropped on the hand, the fortune goes to the charm's place, and the charm worn
    // until then comes back to the bag place it left.
    EXPECT_EQ(player.equip[outfit::charm].category(), category::day_charm);
    EXPECT_EQ(bag[0], "90301/40");
    drop("bag0", "outfit11");
    drop("bag1", "outfit8");
    EXPECT_EQ(said(), "lucklimit");
    // Neither of the last two drops may alter the bag: the old charm does not push out the day's
    // fortune, and the second fortune stays where it was.
    EXPECT_THAT(std::span{bag}.first(2), ElementsAre("90301/40", "92000"));
}

TEST_F(item_screen, furniture_stays_while_it_holds_things_and_wide_pieces_take_two_places) {
    house[4] = "94406";
    // House place 4 keeps its contents in rack 4, so one item there is enough to hold the
    // furniture in place.
    racks[4].items[7] = "30001";
    bag = {"94321", "94401"};
    open("house");
    drop("house4", "bag5");
    EXPECT_EQ(said(), "notempty");
    drop("bag0", "house5");
    drop("bag1", "house3");
    EXPECT_EQ(said(), "wideplace");  // the sofa would reach into the sink counter's place
    // The counter still stands at 4 and both neighbours are still empty, so a refused piece leaves
    // nothing half placed.
    EXPECT_THAT(std::span{house}.subspan(3, 3), ElementsAre("0", "94406", "0"));
}

TEST_F(item_screen, recycling_a_photo_deletes_only_its_own_file) {
    for (const char* file : {"kv9m_scr03.png", "kv9m_scr07.png"}) ASSERT_TRUE(user_files::write(file, "picture"));
    // Only photo 3 is in the player's list. Both items are recycled, but the file of number 7
    // stays because the list does not name it.
    player.photo = {"3"};
    bag = {"90900/0/3", "90900/0/7"};
    open("recycle");
    drop("bag0", "bin");
    drop("bag1", "bin");
    EXPECT_TRUE(player.photo.empty() && !bag[0] && !bag[1]);
    EXPECT_FALSE(user_files::exists("kv9m_scr03.png"));
    EXPECT_TRUE(user_files::exists("kv9m_scr07.png"));
}

// The photo files are shared by both slots, so a game may only forget a photo that a slot still shows.
TEST_F(item_screen, recycling_keeps_a_photo_that_a_save_lists) {
    ASSERT_TRUE(user_files::write("kv9m_scr03.png", "picture"));
    player.photo = {"3"};
    // Saved while the photo is still listed, so that slot 1 names it after the running game has
    // forgotten it.
    ASSERT_TRUE(cs_save::f_save_game(1));
    bag = {"90900/0/3"};
    open("recycle");
    drop("bag0", "bin");
    EXPECT_TRUE(player.photo.empty() && !bag[0]);
    EXPECT_TRUE(user_files::exists("kv9m_scr03.png"));
}

TEST_F(item_screen, a_spot_shows_one_object_and_boxes_what_is_too_large) {
    racks[3].items = {"90011", "31012"};
    const object shelf = object::create("shelf");
    const auto spot = shelf.add<cs_spawn_top>([](cs_spawn_top& added) {
        added.array_ref = "cook_array";
        added.rack_id = 3;
    });
    // Adding the spot has already made it show its item; the test has not called f_spawn_top yet.
    EXPECT_EQ(read_query("@obj_spawned.mesh").as_text(), "collect/obj_box_small#0");
    spot->array_id = 1;
    // Called twice in a row to show that a new object replaces the old one instead of joining it.
    spot->f_spawn_top();
    spot->f_spawn_top();
    EXPECT_EQ(shelf.child("obj_spawned/pf_item_obtain").get<cs_action>()->obtain, "31012");
    // The same address and not merely an equal value: the spot points into the rack itself.
    EXPECT_EQ(spot->shown(), &racks[3].items[1]);
    run_frame();
    EXPECT_EQ(shelf.child_count(), 1);
}

}  // namespace
}  // namespace talvik
