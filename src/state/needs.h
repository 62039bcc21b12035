// What the activities ask of the player's outfit, hand and bag, and what the things in the hand are for. It is content,
// catalogues/needs.xml, read with the catalogues, so that no rule names an item; talvik-check holds it to the
// catalogues and to the activities' declarations.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/xml.h"
#include "state/codes.h"
#include "state/item_value.h"
#include "state/records.h"

namespace talvik {

// The file as read. Each part keeps its line, for the content check, and what the reader did not know is kept to be
// reported rather than dropped.
struct needs_table {
    // A place that a need names: one of `outfit`, the bag, or one that the file misspells.
    static constexpr int bag = outfit::count;
    static constexpr int unknown_place = -1;
    // How the file spells them, in the order of `outfit` and then the bag.
    static constexpr std::array<std::string_view, outfit::count + 1> place_names{
        "chest", "shorts", "tights",     "shoes",       "skirt", "shirt", "tail",
        "hat",   "held",   "wrist_left", "wrist_right", "charm", "bag"};

    // One thing to wear, hold or carry. Any of `items` will do, and a refusal names the first.
    struct need {
        int place = unknown_place;
        std::string place_name;
        word_list items;
        int line = 0;
    };
    // What a kind of interaction point asks, in the order in which it is checked.
    struct point {
        std::string kind;
        std::vector<need> needs;
        int line = 0;
    };
    // A tool for the hand: what the use button does with it raised (`mode`, as the file spells it), the clip that
    // holds it raised and, for one that is swung, the clip of a swing, the body's controller while it is raised if not
    // the usual one, whether it holds water, whose level is then its quality, and the charm without which its magic
    // does not show.
    struct tool {
        std::string id, mode, stance, swing, controller;
        bool holds_water = false;
        std::string charm;
        int line = 0;
    };
    // Items and categories, or the names of models.
    struct list {
        word_list entries;
        int line = 0;
    };
    struct stray {
        std::string name;
        int line = 0;
    };

    static needs_table read(const xml_element& root);

    std::vector<point> points;
    std::vector<tool> tools;
    list no_sitting;       // what cannot be held while sitting down
    list hand_only;        // what never goes into the bag, and stays behind with the level
    list one_hand_models;  // models in the hand that leave the other hand free
    std::vector<stray> strays;
};

// Reads catalogues/needs anew; `cs_main::f_load_xml` calls it with the catalogues. Until then the first question
// reads it.
void load_needs();
const needs_table& needs();

// The first thing that a point of this kind asks and the player lacks; null when there is none.
const needs_table::need* first_lacking(std::string_view point_kind);
// Whether the player wears, holds or carries one of its items.
bool has(const needs_table::need& wanted);
// The tool that this item is; null for anything else.
const needs_table::tool* tool_of(const item_value& item);
bool holds_water(const item_value& item);
bool blocks_sitting(const item_value& item);
bool stays_in_hand(const item_value& item);
// By the name of the model's root.
bool leaves_a_hand_free(std::string_view model);

}  // namespace talvik
