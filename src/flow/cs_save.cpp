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
// Far above what play writes (a slot holds some tens of kilobytes), so that only a damaged file meets them.
constexpr size_t largest_slot = size_t{4} << 20;      // bytes
constexpr size_t largest_settings = size_t{1} << 20;  // bytes
// Of text deciphered with the wrong key, about a third is printable ASCII; of a damaged slot, nearly all.
constexpr float printable_share_of_text = 0.75f;

constexpr cs_save::write_messages save_failed{"savefailed", "savefailed_full", "savefailed_folder"};
constexpr cs_save::write_messages settings_failed{"settingsfailed", "settingsfailed_full", "settingsfailed_folder"};

std::string slot_file(int slot) {
    return fmt::format("savedata{}.dat", slot);
}

std::string previous_file(int slot) {
    return fmt::format("savedata{}.dat.previous", slot);
}

std::vector<std::string> enciphered_files() {
    std::vector<std::string> files;
    for (int slot = 1; slot <= cs_save::slot_count; ++slot) {
        files.push_back(slot_file(slot));
        files.push_back(previous_file(slot));
    }
    return files;
}

// Empty when the identifier cannot be read. A missing one is made only while no save exists that it would lock.
std::string password() {
    const bool any_saved = std::ranges::any_of(enciphered_files(), user_files::exists);
    return replace_all(user_files::device_id(!any_saved), "-", "");
}

void notify_player(std::string_view key, cs_message::option_word option = {}) {
    if (cs_message::box()) cs_message::f_gui_req(key, cs_message::request::notice, option);
}

bool looks_like_text(std::string_view bytes) {
    const auto printable =
        std::ranges::count_if(bytes, [](unsigned char byte) { return (byte >= ' ' && byte <= '~') || byte == '\n'; });
    return static_cast<float>(printable) >= printable_share_of_text * static_cast<float>(bytes.size());
}

// The game in a file of a slot, or the message key that says why there is none.
struct opened_slot {
    std::optional<saved_game> game;
    std::string_view refusal;
};

opened_slot open_slot_file(std::string_view file, std::string_view key) {
    if (!user_files::exists(file)) return {.refusal = "nosave"};
    const auto secret = user_files::read(file, largest_slot);
    if (!secret) return {.refusal = "badsave"};
    if (key.empty()) return {.refusal = "saveid"};
    const auto text = aes::decrypt(*secret, key, slot_salt, slot_iv);
    auto game = text ? read_slot_text(*text) : std::nullopt;
    if (game) return {std::move(game)};
    // A wrong key turns every block into noise, where damage leaves most of the text standing.
    return {.refusal = text && !text->empty() && !looks_like_text(*text) ? "saveforeign" : "badsave"};
}

// The slot as it stands goes beside it before it is replaced, if it can be loaded: a damaged one must not push out
// the good copy.
bool keep_previous(int slot, std::string_view key) {
    if (!open_slot_file(slot_file(slot), key).game) return true;
    const auto bytes = user_files::read(slot_file(slot), largest_slot);
    return bytes && user_files::write(previous_file(slot), *bytes);
}

// The message key of the refusal, or nothing once the slot is on disk.
std::string_view write_slot(int slot) {
    const std::string text =
        write_slot_text({cs_main::player, cs_main::storage, {cs_main::girls.begin(), cs_main::girls.end()}});
    // A good save is never replaced by one that would not load.
    if (!read_slot_text(text)) return save_failed.any;
    const std::string key = password();
    if (key.empty()) return last_write_failure() == write_failure::none ? "savefailed_id" : save_failed.of_last();
    const auto secret = aes::encrypt(text, key, slot_salt, slot_iv);
    if (!secret) return save_failed.any;
    if (!keep_previous(slot, key) || !cs_save::f_save_data(*secret, slot_file(slot))) return save_failed.of_last();
    return {};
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

// Nothing for a number beyond the photos that can be kept.
std::optional<std::string> photo_file(int number) {
    constexpr std::string_view photo_item = "90900";
    return item_value{photo_item}.with(0, number).photo_file();
}

void take_game(const saved_game& game) {
    cs_main::player = game.player;
    cs_main::storage = game.storage;
    std::ranges::copy(game.girls, cs_main::girls.begin());
    repair_roster(game);
    give_back_faces();
    cs_save::f_update_names();
}

std::optional<settings> read_settings() {
    const auto text = user_files::read(settings_file, largest_settings);
    return text ? read_settings_text(*text) : std::nullopt;
}

// Said once, at the first moment that the player can read it.
std::string settings_set_aside_as;

// The file holds the endings' keepsakes, so one that cannot be read is kept for repair. False if it is still in the
// way.
bool set_aside_broken_settings() {
    if (!user_files::exists(settings_file) || read_settings()) return true;
    std::string name = fmt::format("{}.broken", settings_file);
    for (int number = 2; user_files::exists(name); ++number) name = fmt::format("{}.broken{}", settings_file, number);
    if (!user_files::rename(settings_file, name)) return false;
    log_info("The settings could not be read, and were set aside as {}.", name);
    settings_set_aside_as = name;
    return true;
}

}  // namespace

std::string_view cs_save::write_messages::of_last() const {
    switch (last_write_failure()) {
        case write_failure::disk_full: return disk_full;
        case write_failure::folder_unwritable: return folder_unwritable;
        default: return any;
    }
}

bool cs_save::f_save_data(std::string_view save_data, std::string_view filename) {
    return user_files::write(filename, save_data);
}

bool cs_save::f_check_save(int slot) {
    return user_files::exists(slot_file(slot));
}

std::optional<pstats> cs_save::saved_player(int slot) {
    auto opened = open_slot_file(slot_file(slot), password());
    if (!opened.game) return std::nullopt;
    return std::move(opened.game->player);
}

bool cs_save::f_save_game(int slot) {
    refusal = write_slot(slot);
    const bool saved = refusal.empty();
    if (saved) cs_phone::f_save_preview(preview_file(slot));
    if (cs_main::gui_state != "phone_save") return saved;
    if (saved) cs_hud::gui_btns.get<cs_gui_btns>()->f_save_load_cancel();
    notify_player(saved ? "saved" : refusal);
    return saved;
}

bool cs_save::f_load_game(int slot) {
    auto [game, why] = open_slot_file(slot_file(slot), password());
    refusal = why;
    if (!game) return false;
    take_game(*game);
    return true;
}

bool cs_save::f_has_previous(int slot) {
    return open_slot_file(previous_file(slot), password()).game.has_value();
}

bool cs_save::f_load_previous(int slot) {
    auto [game, why] = open_slot_file(previous_file(slot), password());
    refusal = why;
    if (!game) return false;
    take_game(*game);
    return true;
}

bool cs_save::f_photo_in_a_save(int number) {
    if (!std::ranges::any_of(enciphered_files(), user_files::exists)) return false;
    const std::string key = password();
    const std::string listed = std::to_string(number);
    const auto file = photo_file(number);
    return std::ranges::any_of(enciphered_files(), [&](const std::string& slot) {
        const auto opened = open_slot_file(slot, key);
        // A save that cannot be read here may yet be mended, or read with its own identifier: whatever photo it
        // might list stays.
        if (!opened.game) return opened.refusal != "nosave" && file && user_files::exists(*file);
        return contains(opened.game->player.photo, listed);
    });
}

int cs_save::f_free_photo_number() {
    int number = 1;
    while (photo_file(number) &&
           (contains(cs_main::player.photo, std::to_string(number)) || f_photo_in_a_save(number))) {
        ++number;
    }
    return number;
}

void cs_save::f_save_delete() {
    if (slot_active == 0) return;
    if (!user_files::remove(slot_file(slot_active))) return notify_player("deletefailed");
    // Its previous version goes too: a deleted game must not come back, nor hold on to its photos.
    user_files::remove(previous_file(slot_active));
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
    if (!set_aside_broken_settings()) return notify_player(settings_failed.any);
    f_say_settings_set_aside();
    if (!f_save_data(to_json(cs_main::sett).dump(), settings_file)) notify_player(settings_failed.of_last());
}

void cs_save::f_say_settings_set_aside() {
    if (settings_set_aside_as.empty() || !cs_message::box()) return;
    notify_player("settingsbroken", std::exchange(settings_set_aside_as, {}));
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
    (game_flow.load_settings = cs_save::f_load_sett, game_flow.save_settings = cs_save::f_save_sett,
     game_flow.photo_in_a_save = cs_save::f_photo_in_a_save, true);

}  // namespace

TALVIK_COMPONENT(cs_save) {
    OPERATIONS(f_save_game, f_savedel_req);
    SHARED(slot_active);
}

TALVIK_ACTIVITY(deleting_a_slot) {
    activity.confirmations = {{"savedelreq", cs_save::f_save_delete}};
}

}  // namespace talvik
