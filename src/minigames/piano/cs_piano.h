#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "minigames/piano/song.h"
#include "platform/scene/component.h"
#include "platform/storage/assets.h"

namespace talvik {

class audio_source;
class cs_kiss_dot;

// The piano: a song played as a duet, or free practice. Notes of the player's part fall down eight key lanes and are
// pressed as they reach the key row; the partner on the other chair plays her part by herself, and both are heard.
// Each press is scored by how near its note was, and the running average decides what the song's end gives. Without
// a song the panel is a free piano, on which she now and then plays along. Each group below names its file.
class cs_piano : public component {
public:
    static inline object gui_piano;  // its panel

    enum class mode { none, play_right, play_left, test_right, test_left };
    enum class phase { ended = -1, playing = 0, ready = 1, go = 2 };

    // ---- Songs and practice: piano_game.cpp

    void f_piano_start(std::string_view m_uid);
    void f_piano_test();
    // The key of a player (1..8) or of the partner (9..16) sounds, and counts while a song plays.
    void f_piano_key(object target, int key_num);
    void f_miss_dot();
    // An on-screen key: "a", "s", "d", "f", "j", "k", "l" or ";".
    void f_click_gui(std::string_view key);
    void on_frame() override;
    void on_step() override;
    // A girl who is here plays the other hand; with nobody, or the pillow, the player plays alone.
    static bool duet();
    // Her part is the left hand, or the right.
    bool partner_note(int key_num) const { return key_num > piano::lanes; }

    static constexpr std::string_view keys[piano::lanes] = {"a", "s", "d", "f", "j", "k", "l", ";"};

    mode piano_mode = mode::none;
    phase announce_state = phase::ended;
    piano::tally tally;
    piano::song music;
    int gui_ready_counter = 0;

    // Set in the panel.
    asset_name xml_piano, pf_kiss_dot, spr_note, spr_noteb, pf_score;
    ref<audio_source> sfx_src;
    std::vector<object> lanes;  // the eight key buttons, left to right
    std::vector<object> partner_lanes;
    object gui_acc, gui_stage_text, gui_stage_miss, btn_done;

private:
    // piano_game.cpp
    bool seat_mode(bool song);
    void show_panel();
    routine f_music_announce();
    routine f_music_processor();
    void play_step(std::vector<int> lanes_of_step, bool partner_hand);
    void f_spawn_dot(int key_num);
    void f_spawn_cdot(int key_num);
    void f_catch_dot(int key_num);
    void f_piano_end();
    routine f_chara_loop();
    routine f_chara_repeat();
    void f_chara_random();
    std::string clip_of(object target, int key_num) const;

    // piano_panel.cpp
    void show_accuracy();
    void show_note_score(int key_num, int score);
    void show_miss();
    void slide_title();
    void blink_title();
    routine f_btn_reset(object lane);

    object tmp_miss;
};
TALVIK_ENUM(cs_piano::mode, none, play_right, play_left, test_right, test_left);
TALVIK_ENUM(cs_piano::phase, ended, playing, ready, go);

}  // namespace talvik
