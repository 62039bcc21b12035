/*
 * Turns a song's list entry into strings of steps, hands those out one at a time, and keeps the
 * score up to the final reward. read_song fills a song whose parts take_step then eats from the
 * front, so a part is used up as it is played. Each press goes through note_score into the tally,
 * and judge reads the finished tally together with the song's level. The song and the tally belong
 * to the caller; nothing is remembered here between calls.
 */
#include "minigames/piano/song.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/text.h"
#include "state/catalogues.h"

namespace talvik::piano {
namespace {

bool is_step_char(char c) {
    return (c >= '1' && c <= '8') || c == '*' || c == '+' || c == '-';
}

// Halves go to the even neighbour, as every shown figure does.
int divide_rounded(long long numerator, long long denominator) {
    return static_cast<int>(std::nearbyint(static_cast<double>(numerator) / static_cast<double>(denominator)));
}

std::string part_of(const xml_element& holder, std::string_view hand) {
    return clean_part(holder.all(hand));
}

}  // namespace

std::string clean_part(const std::vector<const xml_element*>& texts) {
    std::string part;
    for (const xml_element* text : texts) std::ranges::copy_if(text->text, std::back_inserter(part), is_step_char);
    return part;
}

song read_song(const xml_element& entry, bool duet, std::string_view previous) {
    song read;
    const xml_element& name = localized(entry, "text");
    read.name = name ? name.text : std::string{previous};
    const xml_element& solo = entry["solo"];
    // A solo element without any "r" text does not count, and the ordinary right hand is read
    // instead.
    const bool solo_part = !duet && !solo.all("r").empty();
    read.right = part_of(solo_part ? solo : entry["music"], "r");
    if (duet) read.left = part_of(entry["music"], "l");
    for (const std::string_view each : split(entry["range"].text, '/')) read.range.emplace_back(trim(each));
    // The speed is in hundredths of a second a step: "35", or no readable number, gives 0.35 s.
    read.step_seconds = static_cast<float>(parse_int(entry["speed"].text).value_or(35)) / 100;
    read.level = parse_int(entry["level"].text).value_or(0);
    return read;
}

// From "1+3*5" the first call returns 1 and 3 and leaves "*5"; the next returns nothing, for the
// rest, and leaves "5".
std::vector<int> take_step(std::string& part) {
    std::vector<int> keys;
    const auto take = [&] {
        const char c = part.front();
        part.erase(0, 1);
        if (c >= '1' && c <= '8') keys.push_back(c - '0');
    };
    if (part.empty()) return keys;
    take();
    // Two characters are needed, as take() reads the one after the "+".
    while (part.size() >= 2 && part.front() == '+') {
        part.erase(0, 1);
        take();
    }
    // Left in place, a lone "+" would come back as one more silent step.
    if (part == "+") part.clear();
    return keys;
}

int note_score(float pos) {
    constexpr float full_within = 16, none_beyond = 100;  // canvas units
    return 100 - static_cast<int>(std::nearbyint(std::clamp(std::abs(pos) - full_within, 0.0f, none_beyond)));
}

void tally::player_note(int score) {
    // A running mean: 80 points on the first note give 800, then 95 give (800 + 950) / 2 = 875.
    accuracy = divide_rounded(1LL * accuracy * counted + 10LL * score, counted + 1);
    ++counted;
    ++played;
}

void tally::partner_note(bool likes_music) {
    const int score = likes_music ? 100 : 50;
    ++counted;
    // At 800 after one note, a 100 from her gives (1000 + 800 * 2) / 3, rounded to 867. Leaving
    // played alone keeps her notes out of the arts gain.
    accuracy = divide_rounded(10LL * score + 1LL * accuracy * counted, counted + 1);
}

void tally::miss() {
    ++missed;
    accuracy = std::max(0, accuracy - 100);
}

result judge(const tally& played, int level) {
    constexpr int good_above = 900, fair_above = 500;  // tenths of a percent
    result end;
    end.score = divide_rounded(1LL * played.accuracy * level, 100);
    const float percent = static_cast<float>(played.accuracy) / 10;
    end.message = played.accuracy > good_above ? "scoregood" : played.accuracy > fair_above ? "scorebad" : "scorebreak";
    // Both limits are strict, so exactly 500 still costs a point. An accuracy of 875 gives 37.5 /
    // 10 = 3.75.
    end.intimacy = played.accuracy > fair_above ? std::clamp((percent - 50) / 10, 1.0f, 5.0f) : -1.0f;
    const int tens_of_notes = played.played / 10;  // whole tens: arts grow by each ten notes played
    const float per_ten_notes = static_cast<float>(tens_of_notes);
    // With 25 notes at 87.5 percent this is 0.875 * 2 = 1.75; under ten notes the lower bound
    // still gives 1.
    end.arts = played.accuracy > fair_above ? std::clamp(percent / 100 * per_ten_notes, 1.0f, 15.0f) : -1.0f;
    return end;
}

std::string tenths_text(int tenths) {
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : fmt::format("{}.{}", tenths / 10, std::abs(tenths % 10));
}

}  // namespace talvik::piano
