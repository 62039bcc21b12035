// The piano's rules: which hand each plays, the step player, presses and misses, the end of a song and practice.
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "hud/shortcuts.h"
#include "minigames/kiss/cs_kiss_dot.h"
#include "minigames/piano/cs_piano.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

// At 3 units a frame the 512 units take about 171 frames, which is 2.8 s at 60 frames a second.
constexpr float note_start = 512;  // canvas units above the key row
constexpr float note_speed = 3;    // canvas units in a frame: the key row in about 2.8 s
constexpr float key_volume = 0.8f;

constexpr std::string_view right_chair = "obj_chair_piano", left_chair = "obj_chair_piano1";

// A note's file is opened before its first key, which would otherwise sound late.
void preload_notes(const std::vector<std::string>& range) {
    for (const std::string& name : range) preload_asset<sound_clip>(fmt::format("piano/{}", name));
}

void stop_level_music() {
    if (const auto music = find_object("obj_audio").get<audio_source>()) music->stop();
}

}  // namespace

TALVIK_COMPONENT(cs_piano) {
    FIELDS(xml_piano, pf_kiss_dot, spr_note, spr_noteb, pf_score, sfx_src, lanes, partner_lanes, gui_acc,
           gui_stage_text, gui_stage_miss, btn_done);
    FIELDS(piano_mode, announce_state);
    OPERATIONS(f_click_gui);
}

// Asked anew on each call, so the answer can change during a song: read_song fixes the parts at
// the start, while f_spawn_cdot and f_catch_dot drop her notes whenever this is false.
bool cs_piano::duet() {
    return cs_main::has_companion() && cs_main::companion_present();
}

// The chair says which hand the player takes; with no seat at all the piano plays silently.
bool cs_piano::seat_mode(bool song) {
    const object seat = cs_body::bench_spot;
    if (!seat) {
        piano_mode = mode::none;
        return true;
    }
    const std::string_view chair = seat.parent().name();
    if (chair == right_chair) {
        piano_mode = song ? mode::play_right : mode::test_right;
    } else if (chair == left_chair) {
        // Alone, the left chair also gets the right hand's part: under play_left that part would
        // go to f_spawn_cdot, which spawns nothing without a companion, and the player would have
        // no notes to press.
        piano_mode = !song ? mode::test_left : duet() ? mode::play_left : mode::play_right;
    } else {
        // Under any other parent name both callers return before they touch the panel, and
        // piano_mode keeps its last value.
        return false;
    }
    return true;
}

void cs_piano::show_panel() {
    cs_hud::f_gui_simple();
    gui_piano.set_active(true);
    btn_done.set_active(false);
    self().child("her_hand").set_active(duet());  // alone, nobody plays the other hand
    for (const object lane : lanes) lane.child("gui_flash").set_active(false);
}

void cs_piano::f_piano_start(std::string_view m_uid) {
    if (!seat_mode(true)) return;
    stop_level_music();
    if (m_uid.empty()) return;
    const auto songs = load_asset<catalogue>(xml_piano);
    const xml_element& entry = songs ? songs->find(m_uid) : xml_element{};
    if (!entry) return;

    cs_hud::f_date_prepare();
    // read_song copies the old name into its result before the assignment replaces music, so the
    // view of music.name is still valid when it is read. After practice that name is empty.
    music = piano::read_song(entry, duet(), music.name);
    cs_hud::f_restore_all();
    preload_notes(music.range);
    cs_main::gui_state = "piano";
    show_panel();
    // Must come before show_accuracy, which draws from the tally: a fresh one holds 1000 tenths,
    // so the bar starts full at 100%.
    tally = {};
    gui_acc.set_active(true);
    show_accuracy();
    start(f_music_announce());
}

void cs_piano::f_piano_test() {
    if (!seat_mode(false)) return;
    stop_level_music();
    cs_main::gui_state = "pianotest";
    show_panel();
    music = {};
    music.range = split(piano::default_range, '/');
    preload_notes(music.range);
    gui_acc.set_active(false);
    // Outside playing, f_piano_key sounds a key without scoring it; outside ready and go, neither
    // slide_title nor blink_title touches the title, so the place and opacity set below stay.
    announce_state = phase::ended;
    set_anchored_x(gui_stage_text, 0);
    set_opacity(gui_stage_text, 1);
    set_text(gui_stage_text, to_upper(system_text("practice")));
    start(f_chara_loop());
}

// Steers the title through announce_state: on_frame slides it in from the right during ready and
// out to the left during go, while on_step blinks it during ready only. The steps begin 3.5 s
// after the announcement.
routine cs_piano::f_music_announce() {
    constexpr float off_screen = 2048;  // canvas units
    announce_state = phase::ready;
    gui_ready_counter = 0;
    set_anchored_x(gui_stage_text, off_screen);
    set_text(gui_stage_text, system_text("getready"));
    co_await seconds(3);
    announce_state = phase::go;
    // The blinking can stop in one of its dark steps, which would leave the title unseen from here
    // on.
    set_opacity(gui_stage_text, 1);
    co_await seconds(0.5f);
    set_text(gui_stage_text, music.name);
    set_anchored_x(gui_stage_text, 0);
    announce_state = phase::playing;
    start(f_music_processor());
}

// A cancel or a finished song changes the state, and the loop ends with it.
routine cs_piano::f_music_processor() {
    constexpr float check_again = 0.5f;  // s, while the last notes fall
    while (announce_state == phase::playing && cs_main::gui_state == "piano") {
        if (music.right.empty()) {
            // The right part alone decides the end: once it is empty no further step is taken, and
            // the song ends when no note is left under the panel. With 12 right steps and 14 left
            // ones, the last two left steps are not played.
            if (self().get_all_in_children<cs_kiss_dot>().empty()) co_return f_piano_end();
            co_await seconds(check_again);
            continue;
        }
        // Each pass takes one step from both parts, which keeps the hands in time; a rest spawns
        // nothing but still waits its step below. The flag sends the hand the player does not hold
        // to her board.
        play_step(piano::take_step(music.right), piano_mode == mode::play_left);
        if (!music.left.empty()) play_step(piano::take_step(music.left), piano_mode == mode::play_right);
        co_await seconds(music.step_seconds);
    }
}

void cs_piano::play_step(std::vector<int> lanes_of_step, bool partner_hand) {
    for (const int key : lanes_of_step) partner_hand ? f_spawn_cdot(key) : f_spawn_dot(key);
}

void cs_piano::f_spawn_dot(int key_num) {
    if (key_num < 1 || key_num > piano::lanes) return;
    const object picture = spawn(pf_kiss_dot, lanes.at(key_num - 1));
    const auto note = picture.get<cs_kiss_dot>();
    note->column = key_num;
    // f_catch_dot scores by pos, so it starts at the same height as the picture placed below.
    note->pos = note_start;
    note->speed = note_speed;
    set_sprite(picture, piano_mode == mode::play_right ? spr_note : spr_noteb);
    set_anchored_position(picture, {0, note_start});
}

// Her notes fall down a narrow board of their own, so the player sees her hand coming without mistaking it for his.
void cs_piano::f_spawn_cdot(int key_num) {
    if (key_num < 1 || key_num > piano::lanes || !duet()) return;
    const object picture = spawn(pf_kiss_dot, partner_lanes.at(key_num - 1));
    const auto note = picture.get<cs_kiss_dot>();
    // Her columns run from 9 to 16, the numbering that f_piano_key and clip_of take for her keys.
    note->column = key_num + piano::lanes;
    note->pos = note_start;
    note->speed = note_speed;
    set_sprite(picture, spr_note);
    set_anchored_position(picture, {0, note_start});
}

// Who plays, not the key number, picks the half of the range: the upper eight belong to whoever
// holds the right hand. With the player on the right and the default range, his key 3 gives index
// 8 + 2 = 10, "b4", and her key 11 gives index 0 + 2 = 2, "a3".
std::string cs_piano::clip_of(object target, int key_num) const {
    if (piano_mode == mode::none || key_num < 1 || key_num > 2 * piano::lanes) return {};
    const bool players = target == cs_main::obj_player;
    const bool player_right = is_any(piano_mode, mode::play_right, mode::test_right);
    const size_t index = (players == player_right ? piano::lanes : 0) + (key_num - 1) % piano::lanes;
    // A song's range may name fewer than sixteen notes; a key past its end stays silent.
    return index < music.range.size() ? fmt::format("piano/{}", music.range[index]) : std::string{};
}

void cs_piano::f_piano_key(object target, int key_num) {
    // Sound and score are independent: a key without a clip still goes on to f_catch_dot.
    if (const std::string clip = clip_of(target, key_num); !clip.empty() && sfx_src) {
        sfx_src->play_one_shot(clip, key_volume);
    }
    // The player's lanes are lit by f_click_gui, so only her keys are lit here; 9 to 16 become
    // index 0 to 7.
    if (partner_note(key_num) && key_num <= 2 * piano::lanes) {
        start(f_btn_reset(partner_lanes.at(key_num - piano::lanes - 1)));
    }
    if (cs_main::gui_state == "piano" && announce_state == phase::playing) f_catch_dot(key_num);
}

void cs_piano::f_catch_dot(int key_num) {
    if (partner_note(key_num)) {
        if (!duet()) return;
        tally.partner_note(contains(cs_main::partner().topics, "music"));
        return show_accuracy();
    }
    ref<cs_kiss_dot> nearest;
    for (const auto note : lanes.at(key_num - 1).get_all_in_children<cs_kiss_dot>()) {
        // A caught note is passed over, so a second press cannot score it again.
        if (note->dot_state != cs_kiss_dot::state::falling) continue;
        // Distance counts on both sides of the key row: of notes at 40 and -20 the second is
        // taken, for 96 points. A lone note still at 300 is caught too, for 0 points.
        if (!nearest || std::abs(note->pos) < std::abs(nearest->pos)) nearest = note;
    }
    if (!nearest) return f_miss_dot();
    const int score = piano::note_score(nearest->pos);
    nearest->dot_state = cs_kiss_dot::state::caught;
    tally.player_note(score);
    show_accuracy();
    show_note_score(key_num, score);
}

void cs_piano::f_miss_dot() {
    cs_sfx::f_gui_sfx("sfx_miss");
    tally.miss();
    show_accuracy();
    show_miss();
}

void cs_piano::f_piano_end() {
    cs_hud::f_dots_clear();
    music.right.clear();
    music.left.clear();
    const piano::result end = piano::judge(tally, music.level);
    set_text(gui_stage_text, fmt::format("{}: {}", system_text("score"), piano::tenths_text(end.score)));
    cs_message::f_gui_message(end.message);
    ui().show(cs_main::f_intimacy_effect(end.intimacy));
    // The panel stays up as a free piano: f_click_gui lets her answer again, and f_piano_key no
    // longer looks for notes.
    cs_main::gui_state = "pianotest";
    announce_state = phase::ended;
    ui().show(cs_main::f_skill_effect("arts", end.arts));
    btn_done.set_active(true);
}

// Keys work in every state while the panel shows: after a song it is a free piano.
void cs_piano::on_frame() {
    // Goes through all the keys without stopping at the first, so those struck in the same frame
    // sound as a chord.
    for (int lane = 0; lane < piano::lanes; ++lane) {
        if (input::key_pressed(keys[lane])) f_click_gui(keys[lane]);
    }
    slide_title();
}

void cs_piano::on_step() {
    if (announce_state == phase::ready) blink_title();
}

void cs_piano::f_click_gui(std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    if (found == std::end(keys)) return;
    const int key_num = static_cast<int>(found - std::begin(keys)) + 1;
    f_piano_key(cs_main::obj_player, key_num);
    // Each press starts an answer of its own, so several can be waiting at once.
    if (cs_main::gui_state == "pianotest" && duet()) start(f_chara_repeat());
    start(f_btn_reset(lanes.at(key_num - 1)));
}

routine cs_piano::f_chara_loop() {
    constexpr float shortest = 3, longest = 8;  // s between her own notes
    while (true) {
        co_await seconds(random_float(shortest, longest));
        // Tested after the wait, since the panel may have closed or a song begun meanwhile.
        if (cs_main::gui_state != "pianotest") co_return;
        f_chara_random();
    }
}

routine cs_piano::f_chara_repeat() {
    constexpr float shortest = 1, longest = 3;  // s before she answers
    co_await seconds(random_float(shortest, longest));
    f_chara_random();
}

// Two times in three she plays a key of her own, if she sits at the piano.
void cs_piano::f_chara_random() {
    // f_chara_repeat comes here straight from its wait, so the state is checked now and not when
    // the key was pressed.
    if (cs_main::gui_state != "pianotest" || !duet() || cs_chara::sit_state != posture::at_table) return;
    const int plays = random_int(0, 3);
    // The upper bound is left out, so this gives 9 to 16, just as plays is 0, 1 or 2.
    const int key_num = random_int(piano::lanes + 1, 2 * piano::lanes + 1);
    if (plays != 0) f_piano_key(cs_main::obj_chara, key_num);
}

}  // namespace talvik
