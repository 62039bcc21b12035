// Figures that the game's own code has dressed, so that a sheet shows what a player would see.
#include <algorithm>
#include <ranges>

#include "appearance/wearer.h"
#include "platform/scene/declare.h"
#include "sheet/sheet.h"
#include "state/cs_main.h"

namespace talvik::sheet {
namespace {

constexpr int spare_girl = 7;  // a record that the game never uses
// Everyone is drawn at one scale, so that heights compare: framed each to her own bounds, one who holds a sign over
// her head came out smaller than the rest, and read as a child.
constexpr float frame_height = 2.3f;       // m, from under the soles to over a sign or a tall hat
constexpr vec3 frame_middle{0, 1.05f, 0};  // m above the floor

// The place that an item goes to, by the start of its id; the first match counts.
constexpr std::pair<std::string_view, int> places[] = {
    {"55", outfit::wrist_left}, {"5", outfit::hat},   {"6", outfit::shirt}, {"72", outfit::shoes},
    {"7", outfit::tights},      {"81", outfit::tail}, {"8", outfit::skirt}, {"903", outfit::charm},
    {"908", outfit::charm},     {"910", outfit::hat}, {"", outfit::held},
};

// Dresses the spare record's figure in `items`, over her usual outfit or the `outfit` given.
struct mannequin : component {
    void on_create() override {
        cs_main::f_load_xml();
        cs_main::f_girls_clear();
        if (companion) cs_main::f_chara_build();
        gstats& record = cs_main::girls[spare_girl];
        if (!outfit.empty()) {
            record.equip = {};
            std::ranges::copy(outfit | std::views::take(record.equip.size()), record.equip.begin());
        }
        for (const item_value& item : items) {
            const auto fits = [&](const auto& place) { return item.text().starts_with(place.first); };
            record.equip[std::ranges::find_if(places, fits)->second] = item;
        }
        if (!hair.empty()) record.hair = hair;
        if (!hcolor.empty()) record.hcolor = hcolor;
        if (!face.empty()) record.face = face;
        if (!ecolor.empty()) record.ecolor = ecolor;
        if (eyes) record.eyes = eyes;
        if (bscale) record.bscale = bscale;
        dress_body(self());
    }

    std::vector<item_value> outfit;  // in place of all that she wears, place by place as a townsperson's is given
    std::vector<item_value> items;
    // Whoever she stands for, such as a townsperson: left empty, the spare record's own.
    std::string hair, hcolor, face, ecolor;
    int eyes = 0;
    float bscale = 0;
    bool companion = false;  // the partner of a new game, as the game first builds her
};

TALVIK_COMPONENT(mannequin) {
    FIELDS(outfit, items, hair, hcolor, face, ecolor, eyes, bscale, companion);
}

cell dressed_cell(cell framing, std::string label, int girl, const std::string& item) {
    framing.label = std::move(label);
    if (!framing.height) framing.height = frame_height;
    if (!framing.at) framing.at = frame_middle;
    framing.frames = 20;  // for the arms to take their pose
    framing.object = json::parse(R"({"name": "figure", "cs_customize": {}, "cs_clothes": {},
        "children": [{"template": "cast/body", "animator": {"controller": "controllers/body"}}]})");
    framing.object["cs_ref"]["ref_id"] = girl;
    framing.object["mannequin"]["items"] = to_json(std::vector{item});
    return framing;
}

}  // namespace

std::vector<cell> worn_cells(const std::vector<std::string>& prefixes, const cell& framing) {
    cs_main::f_load_xml();
    cs_main::f_girls_clear();
    std::vector<cell> cells;
    for (int girl = girl_slot::first_named; contains(prefixes, "roster") && girl <= girl_slot::last_named; ++girl) {
        cells.push_back(dressed_cell(framing, cs_main::girls[girl].name, girl, "0"));
    }
    if (contains(prefixes, "companion")) {
        cells.push_back(dressed_cell(framing, "Companion", girl_slot::created, "0"));
        cells.back().object["mannequin"]["companion"] = true;
    }
    for (const catalogue* items : {&cs_main::xml_clothes, &cs_main::xml_food, &cs_main::xml_items}) {
        for (const xml_element* entry : items->entries()) {
            const std::string& id = (*entry)["uid"].text;
            if (std::ranges::none_of(prefixes, [&](const auto& prefix) { return id.starts_with(prefix); })) continue;
            cells.push_back(dressed_cell(framing, id, spare_girl, id));
        }
    }
    return cells;
}

}  // namespace talvik::sheet
