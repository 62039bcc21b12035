/*
 * Runs the screens for settings, languages, saves, news and grades, and the buttons of a ride,
 * which share one host object. f_activate hides the host's panels, shows the one asked for and
 * keeps its id in cs_main::gui_state. go_back reads that id to choose between phone and title, so
 * a screen opened from the phone needs an id that begins with "phone". The language panel is the
 * exception: it swaps places with the settings panel and leaves the id alone.
 */
#include "flow/cs_gui_btns.h"

#include "avatar/cs_body.h"
#include "flow/cs_gui_title.h"
#include "flow/cs_loader.h"
#include "flow/cs_map.h"
#include "flow/cs_phone.h"
#include "flow/cs_save.h"
#include "flow/cs_settings.h"
#include "flow/day_rules.h"
#include "flow/pictures.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "platform/core/text.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr color chosen_language = color::from_bytes(48, 255, 109);
constexpr int rivals_on_report = 3;

// A newcomer to the story needs its own section, the guide's last, before the rest.
std::string story_first(std::string_view page) {
    constexpr std::string_view heading = "<color='accent'>";
    const size_t last = page.rfind(heading);
    // With no heading, or with a single one that opens the page, there is nothing to move.
    // Otherwise a page of sections A, B and C comes out as C, A, B.
    if (last == std::string_view::npos || last == 0) return std::string{page};
    return fmt::format("{}\n\n{}", page.substr(last), trim(page.substr(0, last)));
}

void click() {
    cs_sfx::f_gui_sfx("sfx_click");
}

void set_header(object panel, std::string text) {
    set_text(panel.child("gui_header/gui_text"), std::move(text));
}

// Read from the slot itself, so that a slot that cannot be read says nothing that it might not hold.
std::string what_slot_holds(int slot) {
    const auto player = cs_save::saved_player(slot);
    if (!player) return {};
    const std::string_view place = map_name_key(level_continued_in(*player));
    // The hour reads from left to right in any language: in Arabic its minutes stood before the hour.
    return fmt::format("{}  ·  {}  ·  {}", day_text(*player), isolated_text(cs_hud::time_text(player->timecount)),
                       cs_message::f_gui_string(place));
}

// One card serves both screens, so each part is set either way on every call; a part left out
// would keep what the last filling showed.
void fill_slot(object card, int slot, bool saving) {
    const bool used = cs_save::f_check_save(slot);
    set_header(card, used ? fmt::format("{} {}", cs_message::f_gui_string("slot"), slot)
                          : cs_message::f_gui_string("emptyslot"));
    set_text(card.child("gui_line"), used ? what_slot_holds(slot) : std::string{});
    card.child("btn_save").set_active(saving);
    card.child("btn_load").set_active(!saving);
    // Dimmed on an empty slot, which has nothing to load.
    if (const auto load = card.child("btn_load").get<ui_button>()) load->interactable = used;
    card.child("btn_delete").set_active(used);
    const image preview = used ? read_picture(preview_file(slot)) : image{};
    card.child("gui_img").get<ui_image>()->set_picture(preview);
    // An empty picture is made transparent, as on an unused slot.
    set_opacity(card.child("gui_img"), preview.empty() ? 0 : 1);
}

// Days still to come are blank.
std::string grade_column(const grade_array& grades) {
    std::string column;
    for (int day = 0; day < cs_loader::class_days; ++day) {
        column += (day < cs_main::f_check_weekday() ? std::to_string(grades[day]) : " ") + '\n';
    }
    return column + score_text(grades);
}

}  // namespace

// The panels are hidden before the wanted one is shown, so two never overlap. An id that matches
// no case leaves the host active with no panel on it.
void cs_gui_btns::f_activate(std::string_view id) {
    cs_main::gui_state = id;
    for (const object panel : self().children()) panel.set_active(false);
    self().set_active(true);
    if (cs_hud::gui_phone.active()) cs_hud::gui_phone.get<cs_phone>()->step_aside();
    if (is_any(id, "settings", "phone_settings")) return show_settings();
    if (is_any(id, "load", "phone_save")) return show_slots(id == "phone_save");
    if (id == "pc_screen") return show_news();
    if (id == "gui_controls") return self().child("gui_controls").set_active(true);
    if (id == "gui_btns") return show_push_button();
    if (id == "grades") return f_grades_activate();
}

// Also the way back from the languages, which is why it hides that panel itself.
void cs_gui_btns::show_settings() {
    gui_language.set_active(false);
    gui_settings.set_active(true);
    gui_settings.get<cs_settings>()->f_update_sett();
}

// The title's gui_tl is shown for loading only, and go_back hides it again. The cards are named
// from slot1, so the count starts at 1.
void cs_gui_btns::show_slots(bool saving) {
    gui_save_load.set_active(true);
    if (!saving) cs_hud::gui_tl.set_active(true);
    set_header(gui_save_load, to_upper(cs_message::f_gui_string(saving ? "savegame" : "loadgame")));
    for (int slot = 1; slot <= cs_save::slot_count; ++slot) {
        fill_slot(gui_save_load.child(fmt::format("slot{}", slot)), slot, saving);
    }
}

void cs_gui_btns::show_news() {
    const object screen = self().child("screen");
    screen.set_active(true);
    const auto news = load_asset<catalogue>(xml_update);
    // Without the asset the screen stays open with the text it already had.
    if (!news) return;
    const xml_element& page = news->root()["item"];
    const std::string_view translated = trim(translation(page).text);
    // A page whose translation is missing or blank falls back on its own text.
    const std::string_view text = translated.empty() ? trim(page.text) : translated;
    const bool in_story = cs_main::player.mode == game_mode::story;
    set_text(screen.child("gui_scroll_parent/gui_scroll_rect/Text"), in_story ? story_first(text) : std::string{text});
}

// The same button sits on the phone and on the title, and an active phone decides which one was
// meant. The title has to be hidden first, while the phone is dealt with in f_activate.
void cs_gui_btns::open(std::string_view id_on_phone, std::string_view id_on_title) {
    click();
    if (cs_hud::gui_phone.active()) return f_activate(id_on_phone);
    cs_hud::gui_title.get<cs_gui_title>()->f_title_hide();
    f_activate(id_on_title);
}

void cs_gui_btns::go_back() {
    self().set_active(false);
    // Has to match the ids that open passes for the phone, "phone_save" and "phone_settings".
    if (cs_main::gui_state.starts_with("phone")) return cs_hud::gui_phone.get<cs_phone>()->f_phone_reset();
    cs_hud::gui_tl.set_active(false);
    cs_hud::gui_title.get<cs_gui_title>()->f_title_menu();
}

void cs_gui_btns::f_save_load_btn() {
    open("phone_save", "load");
}

void cs_gui_btns::f_save_load_cancel() {
    click();
    go_back();
}

void cs_gui_btns::f_sett_btn() {
    open("phone_settings", "settings");
}

void cs_gui_btns::f_sett_save() {
    click();
    cs_save::f_save_sett();
    go_back();
}

// Does not go through f_activate, so gui_state still names the settings screen it came from, and
// go_back later finds the right way out.
void cs_gui_btns::f_lang_btn() {
    click();
    gui_settings.set_active(false);
    gui_language.set_active(true);
    f_set_color();
    // Only while a language lacks texts: with every one complete, the note would read as unfinished work.
    const auto languages = gui_language.get_all_in_children<cs_plang>();
    const bool incomplete = std::ranges::any_of(
        languages, [](const auto& each) { return cs_main::f_lang_stats(each->lang_code) != "100%"; });
    gui_language.child("gui_lang_legend").set_active(incomplete);
}

// The choice takes effect in cs_main::sett at once, before any button confirms it. The object
// passed in must carry a cs_plang, as it is used unchecked.
void cs_gui_btns::f_set_lang(object id) {
    const auto chosen = id.get<cs_plang>();
    cs_main::sett.lang = chosen->lang_code;
    cs_main::sett.langfull = chosen->language;
    // The panels turn to the language's way of reading at once, as its words do.
    cs_hud::f_text_align();
    f_set_color();
}

// Goes over all the entries, not just the new one, so that the language chosen before loses its
// colour.
void cs_gui_btns::f_set_color() {
    for (const auto& each : gui_language.get_all_in_children<cs_plang>()) {
        each->sibling<ui_text>()->tint = each->lang_code == cs_main::sett.lang ? chosen_language : color{};
    }
}

// Writes nothing itself: the choice already stands in cs_main::sett, and it is f_sett_save that
// calls on cs_save.
void cs_gui_btns::f_lang_save() {
    click();
    show_settings();
}

void cs_gui_btns::f_grades_activate() {
    const object report = self().child("gui_grades");
    report.set_active(true);
    cs_hud::f_gui_simple();
    set_header(report, to_upper(cs_message::f_gui_string("grades")));
    std::string days;
    // The line break comes before every name but the first, so the names fall on the same rows as
    // the grades.
    for (const std::string& name : class_day_names()) days += (days.empty() ? "" : "\n") + cs_main::f_text_fix(name);
    set_text(report.child("gui_weekdays"), days);

    // Column 0 is the player's. The rivals fill columns 1 to 3 from the entries of cs_main::girls
    // with the same numbers, so entry 0 is not on the report.
    const auto fill_column = [&](int column, const std::string& name, const grade_array& grades) {
        set_text(report.child(fmt::format("gui_name{}", column)), literal_text(name));
        set_text(report.child(fmt::format("gui_scores{}", column)), grade_column(grades));
    };
    fill_column(0, cs_main::player.pname, cs_main::player.grades);
    for (int slot = 1; slot <= rivals_on_report; ++slot) {
        fill_column(slot, cs_main::girls[slot].name, cs_main::girls[slot].grades);
    }
}

void cs_plang::f_set_stats() {
    // A language without a note shows its bare name; otherwise the note follows in brackets.
    const std::string note = translation_note(lang_code);
    set_text(self(), note.empty() ? language : fmt::format("{} ({})", language, note));
}

TALVIK_COMPONENT(cs_gui_btns) {
    FIELDS(xml_update, gui_settings, gui_language, gui_save_load);
    OPERATIONS(f_save_load_btn, f_save_load_cancel, f_sett_btn, f_sett_save, f_lang_btn, f_set_lang, f_lang_save,
               f_swing, f_btn_a);
}

TALVIK_COMPONENT(cs_plang) {
    FIELDS(lang_code, language);
}

namespace {

void close_ride_buttons() {
    // The buttons may also close after the player has got off, and then there is no ride left to
    // leave.
    if (cs_body::sit_state == posture::riding) cs_main::body()->f_sit();
}

}  // namespace

// The buttons of a ride, and the grades on the college's board.
TALVIK_ACTIVITY(ride_buttons) {
    activity.screens = {"gui_btns", "grades"};
    activity.open = [] {
        // With no host on the HUD the activity opens without buttons.
        if (const auto host = cs_hud::gui_btns.get<cs_gui_btns>()) host->f_activate("gui_btns");
    };
    activity.close = close_ride_buttons;
    activity.uses = {{"grades", [](cs_action&) { cs_hud::gui_btns.get<cs_gui_btns>()->f_activate("grades"); }}};
}

}  // namespace talvik
