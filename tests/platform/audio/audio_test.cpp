/*
 * Plays generated tones through audio sources and checks what is heard, or only how time passes.
 * Tests on the audio fixture have a loopback device, whose mixed samples they read back and
 * measure for pitch and peak level. Tests on silent_audio have no device, so there the sources
 * keep time by the game's frames alone. Both take their sounds from a temporary asset folder that
 * is filled before the scene is set up.
 */
#include "platform/audio/audio.h"

#include "platform/audio/device.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

constexpr int rate = audio_device::loopback_rate;

// The decoder goes by a file's content, so an uncompressed one serves under any name.
std::string tone_file(float hertz, float duration) {
    // One channel of 16-bit samples takes two bytes a frame, hence frames * 2 below. The 36 counts
    // the header bytes that follow the size field: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head.
    const int frames = round_to_int(duration * rate);
    std::string file;
    // WAV numbers are little-endian, so the lowest byte goes first: add(300, 2) appends 44 and
    // then 1.
    const auto add = [&](int value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    file += "RIFF", add(36 + frames * 2, 4);
    file += "WAVEfmt ", add(16, 4), add(1, 2), add(1, 2), add(rate, 4), add(rate * 2, 4), add(2, 2), add(16, 2);
    file += "data", add(frames * 2, 4);
    // A peak of 8000 out of 32767 lets two tones sound together without clipping. Both files hold
    // whole waves, 440 and 1800 of them, so a loop joins without a step.
    for (int i = 0; i < frames; ++i) add(static_cast<int>(8000 * std::sin(2.0 * pi * hertz * i / rate)), 2);
    return file;
}

struct heard {
    float hertz = 0;
    vec2 loudness;  // left and right
};

struct with_sounds {
    with_sounds() {
        EXPECT_TRUE(write_file(folder.path() / "tone.ogg", tone_file(440, 1)));
        EXPECT_TRUE(write_file(folder.path() / "music.ogg", tone_file(200, 9)));
        EXPECT_TRUE(write_file(folder.path() / "broken.ogg", "noise"));
        set_asset_folder(folder.path());
    }

    temporary_folder folder;
};

// The order of the bases matters: the files are written before the scene is built, and the folder
// is removed only after the scene is gone.
class silent_audio : with_sounds, public scene_test {
protected:
    ref<audio_source> source = object::create("speaker").add<audio_source>();
};

struct with_loopback {
    audio_device device{audio_device::output::loopback};
};

// The loopback base comes first, so the device exists before the scene and its source and outlives
// them.
class audio : with_loopback, public silent_audio {
protected:
    heard listen(float duration) {
        run_frame();
        device.listen(rate / 60);  // a change fades in
        std::vector<float> samples;
        for (int frame = 0; frame < round_to_int(duration * 60); ++frame) {
            run_frame();
            // Each frame of the game is followed by a sixtieth of a second of sound, which keeps
            // the device in step with game time.
            std::ranges::copy(device.listen(rate / 60), std::back_inserter(samples));
        }
        heard result;
        // Samples alternate left and right. Each rise of the left channel through zero is one
        // wave, so 440 of them in 1 s make 440 Hz; loudness is the highest sample of each side.
        for (size_t i = 2; i < samples.size(); i += 2) {
            result.hertz += static_cast<float>(samples[i - 2] < 0 && samples[i] >= 0) / duration;
            result.loudness = glm::max(result.loudness, vec2{samples[i], samples[i + 1]});
        }
        return result;
    }
};

TEST_F(audio, pitch_and_volume_are_heard) {
    source->clip = "tone";
    source->loop = true;
    source->play();
    const heard plain = listen(1);
    EXPECT_NEAR(plain.hertz, 440, 3);
    source->pitch = 1.5f;
    source->volume = 0.25f;
    const heard changed = listen(1);
    EXPECT_NEAR(changed.hertz, 660, 3);
    EXPECT_NEAR(changed.loudness.x / plain.loudness.x, 0.25f, 0.02f);
    source->self().set_active(false);
    // Lets the sound fade out before the silence is measured.
    listen(0.2f);
    EXPECT_LT(listen(0.1f).loudness.x, 0.001f);
}

TEST_F(audio, one_shots_overlap) {
    source->play_one_shot("tone");
    const float one = listen(0.5f).loudness.x;
    source->play_one_shot("music");
    // About half of the one-second tone is left, enough to cover this stretch. Two equal peaks add
    // up to nearly double, and 1.7 allows for peaks that do not quite meet.
    EXPECT_GT(listen(0.3f).loudness.x, one * 1.7f);
}

TEST_F(audio, streamed_music_loops_without_a_gap) {
    source->clip = "music";
    source->loop = true;
    source->play();
    // Twenty seconds pass the end of the nine-second file twice. One wave counts for 1 / 20 = 0.05
    // Hz, so more than three lost at the seams would fail.
    EXPECT_NEAR(listen(20).hertz, 200, 0.15f);
    EXPECT_TRUE(source->playing());
}

TEST_F(audio, a_placed_sound_comes_from_its_side_and_fades_with_distance) {
    object::create("ears").add<audio_listener>();
    source->clip = "tone";
    source->loop = source->spatial = true;
    source->self().set_position({3, 0, 0});
    source->play();
    const heard beside = listen(0.2f);
    EXPECT_GT(beside.loudness.y, 3 * beside.loudness.x);
    source->self().set_position({source->max_distance, 0, 0});
    EXPECT_LT(listen(0.2f).loudness.y, 0.01f);
}

TEST_F(silent_audio, a_clip_keeps_game_time_without_a_device) {
    source->clip = "tone";
    source->pitch = 2;
    source->play();
    run_seconds(0.4f);
    // Setting the same clip again must not restart it: 0.4 s at double pitch is 0.8 s of the clip,
    // and 0.15 s more passes its end at 1 s.
    source->clip = "tone";
    EXPECT_NEAR(source->time(), 0.8f, 0.01f);
    run_seconds(0.15f);
    EXPECT_FALSE(source->playing());
}

// Only the sources that have a voice are mixed: one that fell silent and was let go keeps time again once it plays
// anew, beside another, and one destroyed while it sounds is let go with it.
TEST_F(silent_audio, a_source_that_fell_silent_keeps_time_again_when_played_anew) {
    const ref<audio_source> other = object::create("other").add<audio_source>();
    const object gone = object::create("gone");
    const ref<audio_source> short_lived = gone.add<audio_source>();
    source->clip = other->clip = short_lived->clip = "tone";
    source->play();
    short_lived->play();
    run_seconds(1.5f);  // past its end and the device's lag
    EXPECT_FALSE(source->playing());
    short_lived->play();
    // Destroyed right after play, with no frame between, so its voice must go while the others
    // start.
    gone.destroy();
    other->play();
    source->play();
    run_seconds(0.3f);
    EXPECT_NEAR(source->time(), 0.3f, 0.02f);
    EXPECT_NEAR(other->time(), 0.3f, 0.02f);
    source->play_one_shot("tone");
    // Stopping this source must leave the other running, from 0.3 to 0.4 s.
    source->stop();
    run_seconds(0.1f);
    EXPECT_FALSE(source->playing());
    EXPECT_NEAR(other->time(), 0.4f, 0.02f);
}

TEST_F(silent_audio, a_broken_clip_is_silence_and_one_warning) {
    source->play_one_shot("broken");
    EXPECT_FALSE(source->playing());
    EXPECT_THAT(take_warnings(), testing::SizeIs(1));
}

}  // namespace
}  // namespace talvik
