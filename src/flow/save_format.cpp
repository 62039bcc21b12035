/*
 * Turns a saved game into text with one JSON record a line, and reads it back with its numbers
 * checked against fixed ranges. A slot is all or nothing: a record that fails to parse or a number
 * out of range rejects the whole text. Settings are more forgiving, since a bad value there falls
 * back to its default and the rest is kept.
 */
#include "flow/save_format.h"

#include "platform/core/text.h"

namespace talvik {
namespace {

// The order of the lines is the format, so a new entry before first_girl_line would shift the
// records of existing saves. The line at chara_line is written with default values and is not read
// back; it holds the place.
enum slot_line { player_line, chara_line, storage_line, first_girl_line };

constexpr int last_morph = 17;
// Far beyond what play can reach, and far enough from the end of `int` that no rule overflows.
constexpr int huge = 1'000'000;

// False for NaN.
constexpr bool within(auto value, decltype(value) low, decltype(value) high) {
    return value >= low && value <= high;
}

bool are_counts(const auto& numbers) {
    return std::ranges::all_of(numbers, [](int number) { return within(number, -huge, huge); });
}

// What the player and the girls have in common.
bool is_sound_person(const auto& person) {
    return within(person.eyes, 0, last_morph) && within(person.mouth, 0, last_morph) &&
           within(person.bscale, 0, 0.5f) && within(person.food, -huge, huge) && within(person.drink, -huge, huge) &&
           are_counts(person.grades);
}

bool is_sound(const pstats& player) {
    // Text that is not a number becomes 0, which lies outside 1 to 5 and so is rejected as well.
    const auto is_photo_number = [](const std::string& number) { return within(parse_int(number).value_or(0), 1, 5); };
    return is_sound_person(player) && within(player.mode, game_mode::free_companion, game_mode::story) &&
           within(player.gfref, 0, girl_slot::count - 1) && within(player.daycount, 0, huge) &&
           within(player.timecount, 0, 24) && are_counts(std::array{player.rent, player.hp, player.stamina}) &&
           are_counts(player.limits) && are_counts(player.skills) && are_counts(player.exp0) &&
           std::ranges::all_of(player.photo, is_photo_number);
}

bool is_sound_girl(const gstats& girl) {
    return is_sound_person(girl) && within(girl.score, -huge, huge) && within(girl.dayscore, -huge, huge) &&
           are_counts(girl.skillreq) && are_counts(std::array{girl.kissready, girl.kisses});
}

// Saves from before the home had shelves end at the dining table's rack; they get empty ones.
cstored read_storage(std::string_view line) {
    constexpr size_t first_shelf = 3;
    json record = json::parse(line);
    const json* racks = record.find("racks");
    // The size is tested before the fourth entry is looked at, so a list of exactly three racks
    // counts as old and is not indexed past its end.
    if (racks && (racks->is_null() || racks->items().size() <= first_shelf || racks->items()[first_shelf].is_null())) {
        record.erase("racks");
    }
    return read_record<cstored>(record.dump());
}

}  // namespace

std::string write_slot_text(const saved_game& game) {
    std::string text =
        to_json(game.player).dump() + '\n' + to_json(cstats{}).dump() + '\n' + to_json(game.storage).dump();
    for (const gstats& girl : game.girls) text += '\n' + to_json(girl).dump();
    return text;
}

std::optional<saved_game> read_slot_text(std::string_view text) try {
    const std::vector<std::string> lines = split(trim(text), '\n');
    // Player, placeholder and storage must be there, three lines at least; a save without a single
    // girl still passes.
    if (lines.size() <= storage_line) return std::nullopt;
    saved_game game{read_record<pstats>(lines[player_line]), read_storage(lines[storage_line])};
    // Lines beyond the last girl slot are ignored rather than refused.
    for (size_t line = first_girl_line; line < lines.size() && game.girls.size() < girl_slot::count; ++line) {
        game.girls.push_back(read_record<gstats>(lines[line]));
    }
    if (!is_sound(game.player) || !std::ranges::all_of(game.girls, is_sound_girl)) return std::nullopt;
    return game;
} catch (const data_error&) {
    return std::nullopt;
}

std::optional<settings> read_settings_text(std::string_view text) try {
    using s = settings;
    settings read = read_record<settings>(text);
    // Takes a pointer to a member, so that the same field is tested in the settings read and
    // refilled from a default record.
    const auto keep_if = [&](auto field, bool in_range) {
        if (!in_range) read.*field = settings{}.*field;
    };
    for (const auto field :
         {&s::scheme, &s::shadows, &s::music, &s::water, &s::mouse, &s::vsync, &s::fps, &s::firstrun}) {
        keep_if(field, within(read.*field, 0, 1));
    }
    for (const auto field : {&s::aratio, &s::scroll}) keep_if(field, within(read.*field, 0, 2));
    keep_if(&s::aa, is_any(read.aa, 0, 2, 4, 8));
    // NaN fails the range test too and takes the default.
    keep_if(&s::sensitivity, within(read.sensitivity, 0.5f, 2));
    return read;
} catch (const data_error&) {
    return std::nullopt;
}

}  // namespace talvik
