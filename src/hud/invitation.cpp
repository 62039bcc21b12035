/*
 * Puts the invitation to a student and settles it by the player's skills. f_date_invite turns her
 * to the player and offers two answers; f_date_decide collects the skills she asks for and either
 * records her in player.gfref or shows what she requires. Both find her through interact_spot, so
 * it must still point at her when the answer is decided.
 */
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/shortcuts.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "state/cs_ref.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

// The places of the list's cells, by how many there are.
constexpr size_t most_cells = 3;
// The row is the number of cells less one, and its unused places stay 0. Two cells stand at -205
// and 135, three at -275, -35 and 205, so each row is centred on -35.
constexpr float cell_x[most_cells][most_cells] = {{-35}, {-205, 135}, {-275, -35, 205}};

// Reaching the number exactly is enough: a skill of 20 meets a requirement of 20.
bool meets(const gstats& her, size_t index) {
    return cs_main::player.skills[index] >= her.skillreq[index];
}

void fill_cell(object cell, const gstats& her, size_t index) {
    const color shade = *color::parse(meets(her, index) ? "#FFF34BFF" : "white");
    set_sprite(cell, fmt::format("ui/badges/{}", skill::names[index]));
    set_text(cell.child("gui_legend"), cs_message::f_gui_string(fmt::format("t-{}", skill::names[index])));
    set_text(cell.child("gui_text"), std::to_string(her.skillreq[index]));
    for (const object label : cell.children()) set_tint(label, shade);
}

// Takes the first three requirements in skill order and hides the cells left over.
void show_requirements(const gstats& her, const std::vector<size_t>& required) {
    constexpr float start_y = 260;  // canvas units
    const size_t shown = std::min(required.size(), most_cells);
    for (size_t i = 0; i < most_cells; ++i) {
        const object cell = cs_hud::gui_skillreq.child(fmt::format("skill{}", i));
        cell.set_active(i < shown);
        // Also guards the lookup below: with nothing required, shown - 1 would wrap round.
        if (i >= shown) continue;
        set_anchored_x(cell, cell_x[shown - 1][i]);
        fill_cell(cell, her, required[i]);
    }
    set_anchored_y(cs_hud::gui_skillreq, start_y);
    cs_hud::gui_skillreq.set_active(true);
}

}  // namespace

void cs_message::f_date_invite() {
    gui_skill_active = false;
    const object her = owner_of(cs_main::interact_spot);
    // Someone seated keeps her pose and direction.
    if (her.get<cs_npc>()->sit_state == posture::free) {
        her.set_rotation(look_rotation(flattened(cs_main::obj_player.position() - her.position())));
        set_kinematic(her, true);
    }
    word_list answers = lines_of("dateinvite");
    // Guarantees both answers, whatever the number of lines: missing ones become "..." and extra
    // ones are dropped.
    answers.resize(2, "...");
    show_answers(answers[0], answers[1]);
}

void cs_message::f_date_decide() {
    constexpr int reserved_students[] = {3, 6};
    const object body = owner_of(cs_main::interact_spot);
    const gstats* her = cs_ref::record_of(body);
    if (!her) return cs_hud::f_close_all();
    const int place = body.get<cs_ref>()->ref_id;

    std::vector<size_t> required;
    for (size_t index = 0; index < skill::count; ++index) {
        if (her->skillreq[index] > 0) required.push_back(index);
    }
    // With no requirements this holds at once, so she accepts.
    if (std::ranges::all_of(required, [&](size_t index) { return meets(*her, index); })) {
        cs_main::player.gfref = place;
        return f_gui_message("dateaccept");
    }
    f_gui_message(contains(reserved_students, place) ? "datedecline1" : "datedecline");
    show_requirements(*her, required);
    gui_skill_active = true;
}

}  // namespace talvik
