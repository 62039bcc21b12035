// What a save slot and the settings file hold. The order of the fields is the order of their keys in those files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/codec.h"
#include "state/item_value.h"

namespace talvik {

using outfit_array = std::array<item_value, outfit::count>;
using grade_array = std::array<int, 7>;   // 0..100, by weekday - 1
using skill_array = std::array<int, 10>;  // 0..999, by `skill`
using word_list = std::vector<std::string>;

inline constexpr std::string_view first_pillow = "90201";  // a new player's, until another is chosen

// The player.
struct pstats {
    game_mode mode = game_mode::free_companion;
    int gfref = girl_slot::created;  // the partner's place in `cs_main::girls`
    item_value pillow = "90202";
    int rent = 10000;  // still due, in the story
    std::string pname = "Eska";
    int hp = 5;        // in the shooting game
    int stamina = 20;  // 0..20
    std::string hair = "2braid";
    std::string hcolor = "brown";
    int eyes = 4;
    std::string face;  // one of the baked faces, or empty for the plain one
    std::string ecolor = "aqua";
    int mouth = 0;
    std::string emotion = "std";
    float bscale = 0;  // how much shorter than full height, 0..0.1
    float food = 55;   // fullness, -50..150
    float drink = 55;  // thirst quenched, -50..150
    outfit_array equip{"11001", "10010", "0", "72002", "80002", "61005", "0", "52014", "0", "0", "55010", "0"};
    grade_array grades{};
    int daycount = 1;
    float timecount = 10;  // hour of the day, 8..17
    int money = 25000;
    std::array<int, 5> limits{};  // by `daily`
    std::vector<int> exp0;        // study tests passed
    word_list exp1;               // ids of the clothes worn so far
    word_list photo;              // numbers of the photos kept
    skill_array skills{};
    std::string released;  // the kind of each animal let go today, in turn: "1" a red squirrel, "3" grey, "4" a bat

    TALVIK_RECORD(mode, gfref, pillow, rent, pname, hp, stamina, hair, hcolor, eyes, face, ecolor, mouth, emotion,
                  bscale, food, drink, equip, grades, daycount, timecount, money, limits, exp0, exp1, photo, skills,
                  released);
};

// Keeps a line of the save slot. The companion's own data is the `gstats` that `pstats::gfref` names.
struct cstats {
    TALVIK_RECORD();
};

// One of the people the player can grow close to.
// A field that a save lacks takes the look that `cs_main::f_chara_build` gives the story companion.
struct gstats {
    std::string name = "Nobody";  // also how a save from before the students had names shows itself
    std::string hair = "braid";
    std::string hcolor = "black";
    int eyes = 3;
    std::string face;  // empty in a save from before the women had faces of their own, which the loader gives back
    std::string ecolor = "blue";
    int mouth = 0;
    std::string emotion = "std";
    float bscale = 0;
    int kissready = 0;  // 1 once today's kiss window has opened
    float food = 55;
    float drink = 55;
    outfit_array bequip{"11008", "10007", "70001", "72007", "80001", "60010"};  // what she wears each morning
    outfit_array equip = bequip;
    grade_array grades{};
    std::string message = "npcschool-gen1";  // the key of her small talk
    skill_array skillreq{};                  // what the player needs before she agrees to a date
    word_list favfood;
    word_list topics;     // her traits
    word_list remfood;    // the last foods she ate, oldest first
    word_list likes;      // three flavours, as a hint at `favfood`
    std::string reqfood;  // what she asks for now: a kind of food, an id, or nothing
    float dayscore = 0;   // intimacy gained today
    float score = 0;      // intimacy, -999..9999
    int kisses = 0;

    TALVIK_RECORD(name, hair, hcolor, eyes, face, ecolor, mouth, emotion, bscale, kissready, food, drink, bequip, equip,
                  grades, message, skillreq, favfood, topics, remfood, likes, reqfood, dayscore, score, kisses);
};

// Switches are 0 or 1.
struct settings {
    int scheme = 1;  // 0 the stick turns the body, 1 it gives the direction
    int aratio = 0;  // 0 the screen's own, 1 16:9, 2 2:1
    int shadows = 1;
    int music = 1;
    int water = 0;
    int scroll = 0;  // zoom speed, 0..2
    int mouse = 0;   // the mouse turns the view without a button held
    float sensitivity = 1;
    int aa = 4;  // anti-aliasing samples
    int vsync = 1;
    int fps = 0;  // shows the frame rate
    std::string lang = "en";
    std::string langfull = "English";
    int firstrun = 0;                                       // 1 once the file has been written
    std::array<item_value, girl_slot::count> achievements;  // the keepsake won from each ending

    TALVIK_RECORD(scheme, aratio, shadows, music, water, scroll, mouse, sensitivity, aa, vsync, fps, lang, langfull,
                  firstrun, achievements);
};

struct item_rack {
    std::array<item_value, 20> items;

    TALVIK_RECORD(items);
};

// Everything that the player owns and does not wear.
struct cstored {
    cstored();

    std::array<item_value, 20> inventory;  // the bag
    std::array<item_value, 12> ema;        // tablets hung at the shrine
    std::array<item_value, 36> house;      // the home's furniture
    std::array<item_rack, 35> racks;

    TALVIK_RECORD(inventory, ema, house, racks);
};

}  // namespace talvik
