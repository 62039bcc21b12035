/*
 * Opens and fills the stats panel for the player, the companion or the pillow, and routes to the
 * item screen. It works in two stages: a button checks that the moment is right and asks the
 * camera to frame its subject, and `f_screen_framed` later receives the screen's id and chooses
 * between inventory and stats. The stats side sets `gui_state`, shows the half of the panel that
 * belongs to the subject, writes texts and gauges by path under `gui_stats`, and only then makes
 * the panel visible.
 */
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/item_screen.h"
#include "hud/shortcuts.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

bool holds_still(posture stance) {
    return is_any(stance, posture::free, posture::on_floor);
}

void write(std::string_view path, std::string text) {
    set_text(cs_hud::gui_stats.child(path), std::move(text));
}

// A figure, and the gauge below it.
void write_level(const std::string& path, std::string text, float share) {
    write(path, std::move(text));
    // A row without a gauge just gets its text. The share is clamped, so a figure beyond its goal
    // shows a full bar while the text still gives the true number.
    if (const auto gauge = cs_hud::gui_stats.child(path + "/bar/fill").get<ui_image>()) gauge->fill = clamp01(share);
}

void write_heading(const std::string& name, std::string_view title_key) {
    write("stats_right/gui_text", literal_text(name));
    write("stats_left/gui_title", to_upper(cs_message::f_gui_string(title_key)));
}

// What she dislikes is for the player to find out. Her likes are shared evenly between the two columns, the first
// taking the odd one: filled to a fixed length, eleven stood ten to one.
std::array<std::string, 2> trait_columns(const word_list& topics) {
    word_list shown;
    for (const std::string& trait : topics) {
        // The prefix alone decides, so the key of a like must not begin with these two letters or
        // it would be left out.
        if (trait.starts_with("no")) continue;
        const std::string text = cs_message::f_gui_string("t-" + trait);
        // The lookup answers "error" for a key it has no text for; the trait's raw name is shown
        // instead.
        shown.push_back(text == "error" ? literal_text(trait) : text);
    }
    // Rounded up: eleven likes give 6 and 5, a single one gives 1 and 0, and none leaves both
    // columns empty.
    const size_t first_length = (shown.size() + 1) / 2;
    std::array<std::string, 2> columns;
    for (size_t i = 0; i < shown.size(); ++i) columns[i < first_length ? 0 : 1] += shown[i] + "\n";
    return columns;
}

}  // namespace

void cs_hud::f_pstats_btn() {
    if (cs_main::gui_state != "none") return;
    if (!holds_still(cs_body::sit_state)) return cs_message::f_gui_message("notnow");
    frame_camera(camera_mode::stats, cs_main::obj_player);
}

void cs_hud::f_stats_btn() {
    if (cs_main::gui_state != "message") return;
    // The talk is put away before the checks below, so it is gone even when the companion turns
    // out to be absent or too far off and no stats follow.
    gui_tr.set_active(false);
    gui_mess.set_active(false);
    if (!cs_main::companion_present() || !companion_within_reach()) return;
    if (!holds_still(cs_chara::sit_state)) return cs_message::f_gui_message("notnow");
    frame_camera(camera_mode::stats, cs_main::obj_chara);
}

void cs_hud::f_screen_framed(std::string_view id) {
    id.starts_with("inv_") ? f_inv_success(id) : f_stats_success(id);
}

void cs_hud::f_stats_success(std::string_view id) {
    hide_item_screen();
    // Set before the panel is filled, because `f_chara_stats` reads it to tell the pillow from the
    // companion.
    cs_main::gui_state = id;
    const bool hers = is_any(id, "stats_chara", "stats_pillow");
    cs_hud::gui_stats.child("stats_left/chara").set_active(hers);
    cs_hud::gui_stats.child("stats_left/player").set_active(!hers);
    if (!hers) reset_camera_height();
    hers ? f_chara_stats() : f_player_stats();

    for (const object panel : {cs_hud::gui_inv, cs_hud::gui_phone, cs_hud::gui_toolbar, cs_hud::gui_action})
        panel.set_active(false);
    cs_hud::gui_stats.child("stats_right/gui_hint").set_active(id == "stats_pillow");
    cs_hud::gui_stats.set_active(true);
}

void cs_hud::f_inv_success(std::string_view id) {
    // Any other inventory id counts as the player's own in `gui_state`, while the item screen
    // still receives the id as it came.
    cs_main::gui_state = id == "inv_chara" ? "inv_chara" : "inv_player";
    for (const object panel : {cs_hud::gui_stats, cs_hud::gui_toolbar, cs_hud::gui_action}) panel.set_active(false);
    show_item_screen(id);
}

void cs_hud::f_player_stats() {
    cs_hud::f_money_activate();
    const pstats& player = cs_main::player;
    write_heading(player.pname, "status");
    for (size_t i = 0; i < skill::count; ++i) {
        const std::string row = fmt::format("stats_left/player/panel1/skill{}/", i);
        write(row + "gui_legend", cs_message::f_gui_string(fmt::format("t-{}", skill::names[i])));
        write(row + "gui_text", std::to_string(player.skills[i]));
    }
    constexpr int full_stamina = cs_main::full_stamina;
    write_level("stats_left/player/panel2/stats_stamina", fmt::format("{}/{}", player.stamina, full_stamina),
                static_cast<float>(player.stamina) / full_stamina);
    // Food and drink run on a scale where 100 fills the gauge.
    write_level("stats_left/player/panel2/stats_food", percent_text(player.food), player.food / 100);
    write_level("stats_left/player/panel2/stats_drink", percent_text(player.drink), player.drink / 100);
}

void cs_hud::f_chara_stats() {
    const gstats& her = cs_main::partner();
    write_heading(her.name, "mygf");
    const auto traits = trait_columns(her.topics);
    write("stats_left/chara/panel1/stats_topics1", traits[0]);
    write("stats_left/chara/panel1/stats_topics2", traits[1]);

    constexpr float ending_intimacy = cs_main::ending_intimacy;
    // Only story mode shows the score against a goal. The gauge below is measured against the same
    // figure in every mode.
    const std::string goal = cs_main::player.mode == game_mode::story ? "/" + float_text(ending_intimacy) : "";
    write_level("stats_left/chara/panel2/stats_score", std::to_string(round_to_int(her.score)) + goal,
                her.score / ending_intimacy);
    std::string likes;
    for (const std::string& flavour : her.likes) likes += to_lower(cs_message::f_gui_string(flavour)) + "\n";
    write("stats_left/chara/panel2/stats_likes_text", likes.empty() ? "*****" : likes);
    // Stars alone would read as a gap in the panel: they stand for what she has not told. A pillow tells nothing.
    cs_hud::gui_stats.child("stats_left/chara/panel2/stats_likes_hint")
        .set_active(likes.empty() && cs_main::gui_state != "stats_pillow");
}

}  // namespace talvik
