#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/storage/xml.h"
#include "state/outcome.h"
#include "state/records.h"

namespace talvik {

class cs_body;
class cs_camera;
class cs_chara;

// The hub of the game: its whole state and the rules that change it. Everything is class-wide, so any code reads
// `cs_main::player` directly; the one instance on the interface's root opens the fields and rules to data and scripts.
// The interface that shows it all is `cs_hud`. Each group below names the file that holds it.
//
// A rule answers with an `outcome`: a refused one changes nothing and says why by key, and a done one lists what it
// raised. Its caller shows that.
class cs_main : public component {
public:
    // ---- What is saved

    static inline pstats player;
    static inline cstats chara;
    static inline std::array<gstats, girl_slot::count> girls;
    static inline settings sett;
    static inline cstored storage;

    // ---- What lasts for the run

    static inline std::string gui_state = "disable";  // the screen or activity that owns input
    static inline std::string req_action = "none";    // the pending confirmation
    static inline event_game vr = event_game::none;
    static inline int bgm = 1;            // 1 while the level's music is wanted
    static inline int girls_count = 0;    // named students at the college today
    static inline int rack_id = 0;        // the rack or lunch table that the item screen shows
    static inline int kiss_counter = 0;   // steps left in the partner's kiss window
    static inline float height_diff = 0;  // the player's `bscale` minus the companion's, during a kiss
    static inline float shoe_diff = 0;    // 1 when only the companion wears shoes, -1 when only the player does
    static inline bool mobile = false;    // played by touch
    static inline bool toggle_run = false;
    static inline bool debug = false;  // opens the developer keys
    static inline std::array<item_value, 1> sell_array;
    static inline std::array<item_value, 6> lunch_array;  // the dish on each lunch table
    static inline word_list recipes, recipescafe;
    static inline catalogue xml_baselayer, xml_clothes, xml_items, xml_food, xml_recipes, xml_message, xml_system,
        xml_hair;

    // ---- Objects of the current level

    static inline object chase_agent;  // the guard who chases or arrests the player, while one does
    static inline object obj_player;   // found again by name after every level change
    static inline object obj_chara;    // set by the companion when she starts

    // ---- Tables. Those of categories and ids go with `item_value::listed_in`.

    template <size_t Length>
    using table = std::array<std::string_view, Length>;

    static constexpr std::string_view version = "version 1.6";
    static constexpr int full_stamina = 20;
    static constexpr float morning = 8;            // o'clock, when a day begins
    static constexpr int charm_wear = 20;          // charge that a charm loses each time it helps
    static constexpr int peckish = 50;             // food or drink below which the companion wants to eat first
    static constexpr int pantry_portions = 5;      // dishes that one pantry item goes into
    static constexpr float well_known = 100;       // intimacy above which she expects the player to know her taste
    static constexpr float ending_intimacy = 150;  // from which the story ends with her
    static constexpr int total_holds = 14;         // poses in the strip of hand holds
    static constexpr int total_poses = 12;         // and in that of arm poses
    // The keepsake of each partner's ending.
    static constexpr table<10> achievements_ref{"0",     "90010", "90606", "93020", "90016",
                                                "31029", "90009", "0",     "93018", "0"};
    static constexpr table<8> icecream_array{"31031", "31032", "31033", "31034", "31035", "31036", "31037", "31038"};
    static constexpr table<1> stack_allow{"910"};
    // Shells, coconuts and stray animals, whose pick-ups `pstats::limits` counts by the day.
    static constexpr table<4> special_finds{"93011", "93012", "32105", "910"};
    static constexpr int daily_special_finds = 5;  // after which the rest stay away until the next day
    static constexpr table<24> zoom_allow{"300", "310", "320", "321", "322", "330", "500", "510",
                                          "520", "550", "551", "811", "900", "903", "905", "906",
                                          "907", "908", "909", "920", "930", "931", "940", "998"};
    static constexpr table<5> house_allow{"941", "942", "943", "944", "946"};
    static constexpr table<2> recycle_disallow{"902", "910"};
    static constexpr table<4> shelf_disallow{"910", "940", "945", "947"};
    // What is worn and held for what: state/needs.h.

    // Asset names.
    static constexpr std::string_view mat_item = "materials/mat_item";
    static constexpr std::string_view mat_item2 = "materials/mat_item2";
    static constexpr std::string_view pf_item_obtain = "templates/pf_item_obtain";
    static constexpr std::string_view spr_no_item = "ui/icons/no_item";

    // ---- Who is who: state/cs_main.cpp

    // The record that `player.gfref` names.
    static gstats& partner();
    // The partner is a person: neither nobody nor the pillow.
    static bool has_companion();
    // And her body is in this level.
    static bool companion_present();
    static item_value& held() { return player.equip[outfit::held]; }
    // The bodies know what these are: avatar/whose_body.cpp.
    static ref<cs_body> body();
    static ref<cs_chara> companion();
    static ref<cs_camera> camera_rig();

    // ---- Catalogues: state/catalogues.cpp

    static void f_load_xml();
    static void f_build_rbook();
    // Both give "..." for what no catalogue has.
    static std::string f_item_name(const item_value& item);
    static std::string f_item_desc(const item_value& item);
    // How complete a translation is, such as "37.5%": counted once ("error" for an unknown code), and anew.
    static std::string f_lang_stats(std::string_view language);
    static std::string f_lang_full(std::string_view language);
    // Puts in the game's name on this platform. Labels shape and wrap right-to-left text themselves.
    static std::string f_text_fix(std::string_view text);

    // ---- A new game: state/roster.cpp, state/new_game.cpp

    static void f_girls_clear();
    // Gives the named students and the pillow their names in the current language.
    static void name_roster();
    static void f_racks_clear();
    static void f_newgame_reset();
    static void f_chara_build();
    // No element stays in its place.
    static word_list& f_array_shuffle(word_list& list);

    // ---- Effects: state/effects.cpp. Each clamps, and rounds halves to the even number.

    static void f_stamina_effect(int amount);
    // These raise the change as a notice of its kind. Without a partner, intimacy passes.
    static outcome f_grade_effect(int amount);
    static outcome f_skill_effect(std::string_view skill_name, float amount);
    static outcome f_intimacy_effect(float amount);
    // "category": that of the worn charm, as a number. Anything else: its `luck`, negative for bad.
    static int f_check_luck(std::string_view kind = "effect");
    static void f_spend_luck(int charge);

    // ---- Food: state/food.cpp

    enum class eater { player, companion };
    // One bite. At her second bite of an item she judges it, and what she says is among the outcome's lines; a dish
    // eaten at a desk was bought, not cooked, so she says nothing of its cooking.
    static outcome f_food_effect(item_value food, eater target, bool at_a_desk = false);
    static bool f_food_judged(const item_value& food, eater target);
    static void f_request_food();
    static bool f_check_hungry(int level);

    // ---- The clock: state/clock.cpp

    // A minute of the day passes, up to the evening.
    static void f_clock_tick();
    // 1..7
    static int f_check_weekday();
    // The day's name.
    static std::string f_weekday_update();

    // ---- Money and trade: state/trade.cpp

    static int f_sell_price(const item_value& item);
    // Into the bag.
    static outcome f_item_buy(item_value item);
    // What lies in `sell_array`.
    static outcome f_sell();
    static outcome f_rent_pay();
    static void f_money_update(int amount);
    // An amount as every price, purse and bill shows it: "300 ¥".
    static std::string money_text(int amount);

    // ---- Picking up: avatar/pick_up.cpp. Says why not, and gives false.

    static bool f_item_obtain(item_value item);

    // ---- Worn things: state/equipment.cpp

    // What wearing `item` in the place with that one of `outfit::codes` teaches: the player's first wear of a piece.
    static outcome f_slot_change(std::string_view code, const item_value& item);

    // ---- The pillow: state/pillow.cpp

    enum class pillow_state { none, carried, put_down, put_down_hands_full };
    static pillow_state f_check_pillow();
};

}  // namespace talvik
