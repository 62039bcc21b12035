// The piano's rules without its panel: how a song's steps read, how a press scores, and what a song's end is worth.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/xml.h"

namespace talvik::piano {

constexpr int lanes = 8;  // keys for each hand
constexpr std::string_view default_range =
    "f3/g3/a3/b3/c4/d4/e4/f4/g4/a4/b4/c5/d5/e5/f5/g5";  // left eight, right eight

// One song as the step player reads it. A part is a string of steps: a lane "1".."8", a rest "*" or "-", and a "+"
// before each further note of a chord.
struct song {
    std::string name;
    std::string right, left;  // the left hand only for a duet
    std::vector<std::string> range;
    float step_seconds = 0.35f;
    int level = 0;  // the score of a perfect performance
};

// The joined texts with everything but steps taken out, so that scores may space and bar them as they like.
std::string clean_part(const std::vector<const xml_element*>& texts);
// Reads the song of that uid from the song list. A duet has the left hand; alone, the solo part stands in for the
// right hand where there is one. The name keeps `previous` when the song has none in this language or in English.
song read_song(const xml_element& entry, bool duet, std::string_view previous);
// Takes the next step off the front of a part: its lanes, none for a rest. A "+" with nothing after it is dropped.
std::vector<int> take_step(std::string& part);

// Points for a press on a note `pos` canvas units from the key row: full within 16, none from 116.
int note_score(float pos);

// The running accuracy, kept in whole tenths of a percent so that sums of tenths never drift below a threshold.
struct tally {
    int accuracy = 1000;  // tenths of a percent
    int counted = 0;      // notes averaged in: the player's and the partner's
    int played = 0;       // the player's own presses on notes
    int missed = 0;

    void player_note(int score);
    // Her note counts before it is averaged in, so the earlier accuracy weighs one note more.
    void partner_note(bool likes_music);
    void miss();
};

// What a finished song gives.
struct result {
    std::string_view message;  // "scoregood", "scorebad" or "scorebreak"
    int score = 0;             // tenths of a point: accuracy times the level, over 100
    float intimacy = 0;
    float arts = 0;
};
result judge(const tally& played, int level);

// "87.5", "100": a count of tenths as the panel shows it.
std::string tenths_text(int tenths);

}  // namespace talvik::piano
