#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/codec.h"
#include "platform/scene/component.h"
#include "state/records.h"

namespace talvik {

// The college's class of the day: none on the rest day, a lecture at the one board or the other, or sports.
enum class school_kind { none, board_one, board_two, sports };
TALVIK_ENUM(school_kind, none, board_one, board_two, sports);

// A level's crowd, "npc_creator", which fills the level by the day and the hour: visitors who walk the route
// `wp_visitor`, one at a time, and at the college the day's class with its lecturer, begun and ended by the bell, and
// the named students who come to it, made of `pf_npc_girl`. Its child "visitors" is where visitors come in, and holds
// them; its child "girls" holds the students.
class cs_npc_create : public component {
public:
    // Values of `map`: which level's rules it keeps.
    static constexpr int school = 0, shrine = 1, town = 2, park = 3, train = 5;

    static school_kind class_on(int weekday);

    // When the clock strikes nine and eleven. Without `bell`, the class has been running since before she came.
    void f_school_start(bool bell);
    void f_school_end();
    void f_npc_create();
    // Named student `npc_id`, in at the start of today's route, or with `teleport` already at her place there.
    void f_girl_spawn(int npc_id, bool teleport);

    int map = -1;
    int school_state = 0;  // 0 before class, 1 during it, 2 after it, in this stay
    school_kind school_class = school_kind::none;
    int npc_count = 0;        // visitors made in this stay
    object wp_class;          // the seminar's route, with its lecturer "npc_teacher" and her place "wp_teacher"
    object wp_sports;         // the track's route, with the lecturer's place "wp_teacher"
    object wp_current;        // whichever of the two is today's
    object wp_visitor;        // what visitors walk
    object tmp_npc;           // the visitor made last
    std::string pf_npc_girl;  // the template of named students; none, and they do not come
    object sunday_spot;       // where a named student spends the rest day, with her things in its child "items"

    // Whom visitors are made of: within the cast rules, a shorter body is only shorter.
    static constexpr std::array<std::string_view, 54> name_array{
        "Airi",    "Alicia",     "Aneka",    "Annabelle", "Anne-Marie", "Anne-Sofie", "Aska",    "Aurora",   "Ayumi",
        "Eine",    "Elisabetta", "Elka",     "Elke",      "Elly",       "Elsa",       "Emmi",    "Erika",    "Fiona",
        "Freya",   "Helka",      "Helli",    "Henni",     "Inari",      "Irene",      "Iris",    "Isabella", "Isabelle",
        "Janika",  "Jasmine",    "Jennifer", "Jessica",   "Katarina",   "Laimi",      "Lea",     "Lilly",    "Liska",
        "Lumikki", "Malvina",    "Mari",     "Marielle",  "Marika",     "Marikki",    "Melissa", "Mia",      "Milka",
        "Mimmi",   "Nelli",      "Olivia",   "Rebecca",   "Silka",      "Sofie",      "Sofia",   "Stella",   "Viola"};
    // Grown women's cuts and ties: loose, tied back, or in one pair of plaits or of tails tied at the nape. A crowd in
    // pairs of buns and twin tails reads young, whoever wears them.
    static constexpr std::array<std::string_view, 4> hair_short_array{"short", "shizuku", "yuu", "medium1"};
    static constexpr std::array<std::string_view, 8> hair_long_array{"long",   "long2",   "braid",  "ponytail",
                                                                     "medium", "longbun", "2braid", "2mtail"};
    static constexpr std::array<std::string_view, 13> hair_col_array{"pink",    "blue",   "aqua",   "green",  "red",
                                                                     "black",   "brown",  "yellow", "purple", "violet",
                                                                     "magenta", "lgreen", "orange"};
    // Tights and short socks: knee socks under a skirt, and bold hoops or spots, read as a girl's.
    static constexpr std::array<std::string_view, 17> tights_array{"70001", "70002", "70003", "70004", "70005", "70006",
                                                                   "70007", "70008", "70009", "70012", "70013", "70015",
                                                                   "70017", "71003", "71011", "71012", "71014"};
    static constexpr std::array<std::string_view, 11> shoes_array{"72000", "72001", "72003", "72004", "72005", "72006",
                                                                  "72007", "72008", "72009", "72010", "72011"};
    static constexpr std::array<std::string_view, 2> hat_array{"51010", "51012"};       // a beret, a sun hat
    static constexpr std::array<std::string_view, 2> backpack_array{"81101", "81102"};  // rucksacks

private:
    void on_create() override;
    routine f_set_up();
    routine f_loop_create();
    routine f_shrine_visitors();
    routine f_town_visitors();
    routine f_unseen_arrival();  // a visitor, once her way in is out of the player's sight
    routine f_girls_create();
    void dress_for_class(gstats& record) const;
    void set_up_school();
    void board_the_train();
    void seat_for_the_rest_day();
    void bring_lecturer();
    std::string_view visitor_key();
    bool visitor_present() const;
    object own_place_of(int npc_id) const;
    void leave_own_place(int npc_id) const;
    void ring();
};

}  // namespace talvik
