#include "flow/cs_save.h"

#include "flow/aes.h"
#include "flow/cs_gui_btns.h"
#include "flow/cs_phone.h"
#include "flow/pictures.h"
#include "flow/save_format.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/game_flow.h"
#include "platform/scene/declare.h"
#include "platform/storage/files.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// Neither is a secret: the key comes from the device's identifier.
constexpr std::string_view slot_salt = "40718263";
constexpr std::string_view slot_iv = "t4lv1ksl0tiv2026";
constexpr std::string_view settings_file = "savesett.dat";

std::string slot_file(int slot) {
    return fmt::format("savedata{}.dat", slot);
}

std::string password() {
    return replace_all(user_files::device_id(), "-", "");
}

void notify_player(std::string_view key) {
    if (cs_message::box()) cs_message::f_gui_req(key, cs_message::request::notice);
}

bool write_slot(int slot) {
    const std::string text =
        write_slot_text({cs_main::player, cs_main::storage, {cs_main::girls.begin(), cs_main::girls.end()}});
    // A good save is never replaced by one that would not load.
    const auto secret = read_slot_text(text) ? aes::encrypt(text, password(), slot_salt, slot_iv) : std::nullopt;
    return secret && cs_save::f_save_data(*secret, slot_file(slot));
}

// Saves from before the students had names get today's students, and keep the companion that the player made.
void repair_roster(const saved_game& game) {
    const auto first_students = std::span{cs_main::girls}.subspan(girl_slot::first_named, 5);
    if (std::ranges::count(first_students, gstats{}.name, &gstats::name) == 0) return;
    cs_main::f_girls_clear();
    if (game.girls.size() > girl_slot::created) cs_main::girls[girl_slot::created] = game.girls[girl_slot::created];
}

// Saves from before the women had faces of their own give each of them hers from the roster.
void give_back_faces() {
    const auto students = std::span{cs_main::girls}.subspan(girl_slot::first_named, girl_slot::last_named);
    if (std::ranges::none_of(students, &std::string::empty, &gstats::face)) return;
    const auto saved = cs_main::girls;
    cs_main::f_girls_clear();
    const auto roster = std::exchange(cs_main::girls, saved);
    for (int slot = girl_slot::first_named; slot <= girl_slot::last_named; ++slot) {
        if (cs_main::girls[slot].face.empty()) cs_main::girls[slot].face = roster[slot].face;
    }
}

std::optional<settings> read_settings() {
    const auto text = cs_save::f_load_data(settings_file);
    return text ? read_settings_text(*text) : std::nullopt;
}

// The file holds the endings' keepsakes, so one that cannot be read is kept for repair. False if it is still in the
// way.
bool set_aside_broken_settings() {
    if (!user_files::exists(settings_file) || read_settings()) return true;
    std::string name = fmt::format("{}.broken", settings_file);
    for (int number = 2; user_files::exists(name); ++number) name = fmt::format("{}.broken{}", settings_file, number);
    if (!user_files::rename(settings_file, name)) return false;
    log_info("The settings could not be read, and were set aside as {}.", name);
    return true;
}

}  // namespace

bool cs_save::f_save_data(std::string_view save_data, std::string_view filename) {
    return user_files::write(filename, save_data);
}

std::optional<std::string> cs_save::f_load_data(std::string_view filename) {
    return user_files::read(filename);
}

bool cs_save::f_check_save(int slot) {
    return user_files::exists(slot_file(slot));
}

bool cs_save::f_save_game(int slot) {
    const bool saved = write_slot(slot);
    if (saved) cs_phone::f_save_preview(preview_file(slot));
    if (cs_main::gui_state != "phone_save") return saved;
    if (saved) cs_hud::gui_btns.get<cs_gui_btns>()->f_save_load_cancel();
    notify_player(saved ? "saved" : "savefailed");
    return saved;
}

bool cs_save::f_load_game(int slot) {
    const auto secret = f_load_data(slot_file(slot));
    const auto text = secret ? aes::decrypt(*secret, password(), slot_salt, slot_iv) : std::nullopt;
    const auto game = text ? read_slot_text(*text) : std::nullopt;
    if (!game) return false;
    cs_main::player = game->player;
    cs_main::storage = game->storage;
    std::ranges::copy(game->girls, cs_main::girls.begin());
    repair_roster(*game);
    give_back_faces();
    f_update_names();
    return true;
}

void cs_save::f_save_delete() {
    if (slot_active == 0) return;
    if (!user_files::remove(slot_file(slot_active))) return notify_player("deletefailed");
    user_files::remove(preview_file(slot_active));
    if (cs_main::gui_state == "phone_save") {
        cs_hud::gui_btns.get<cs_gui_btns>()->f_save_load_cancel();
    } else {
        cs_hud::f_close_all();
    }
    notify_player("deleted");
}

void cs_save::f_update_names() {
    std::string& pillow_name = cs_main::girls[girl_slot::pillow].name;
    const std::string given = pillow_name;
    cs_main::name_roster();
    if (cs_main::player.mode == game_mode::free_pillow) pillow_name = given;  // the player chose it
    if (cs_hud::gui_ref) cs_hud::f_text_align();
}

void cs_save::f_save_sett() {
    f_update_names();
    cs_main::sett.firstrun = 1;
    const bool saved = set_aside_broken_settings() && f_save_data(to_json(cs_main::sett).dump(), settings_file);
    if (!saved) notify_player("settingsfailed");
}

void cs_save::f_load_sett() {
    set_aside_broken_settings();
    settings& sett = cs_main::sett;
    sett = read_settings().value_or(sett);
    if (cs_main::f_lang_stats(sett.lang) == "error") {
        sett.lang = settings{}.lang;
        sett.langfull = settings{}.langfull;
    }
    f_update_names();
}

void cs_save::f_savedel_req(int save_slot) {
    slot_active = save_slot;
    cs_hud::ask("savedelreq");
}

namespace {

// The interface reads the settings at start-up, and writes them when a keepsake is won.
const bool settings_provided =
    (game_flow.load_settings = cs_save::f_load_sett, game_flow.save_settings = cs_save::f_save_sett, true);

}  // namespace

TALVIK_COMPONENT(cs_save) {
    OPERATIONS(f_save_game, f_savedel_req);
    SHARED(slot_active);
}

TALVIK_ACTIVITY(deleting_a_slot) {
    activity.confirmations = {{"savedelreq", cs_save::f_save_delete}};
}

}  // namespace talvik
