/*
 * Turns the settings of sources and the place of the newest listener into what the voices play in
 * each frame. A source that starts a voice puts itself on a shared list; the mixing hook updates
 * the live ones there, then drops those with no voice left. Sounds without a source have a list of
 * their own, mixed last with default settings.
 */
#include "platform/audio/audio.h"

#include "platform/audio/voice.h"
#include "platform/scene/declare.h"
#include "platform/scene/loop.h"

namespace talvik {
namespace {

std::vector<std::unique_ptr<voice>> loose_sounds;
// The sources that have a voice, as only those have anything to mix: of the tens in a street, a few at a time.
std::vector<audio_source*> sounding;

// Null when no listener is live; spatial sources are then heard at their plain volume, without a
// direction.
object ears() {
    object newest;
    for_each_live<audio_listener>([&](audio_listener& listener) { newest = listener.self(); });
    return newest;
}

voice_settings settings_of(const audio_source& source, bool loop) {
    voice_settings settings{.gain = source.volume, .pitch = source.pitch, .loop = loop};
    const object listener = source.spatial ? ears() : object{};
    if (!listener) return settings;
    const vec3 offset = source.self().position() - listener.position();
    const float nearness = 1 - inverse_lerp(source.min_distance, source.max_distance, length(offset));
    // The square makes the sound fall off quickly at first: between 4 m and 40 m, a source at 22 m
    // has a nearness of 0.5 and a quarter of its volume.
    settings.gain *= nearness * nearness;
    settings.direction = normalized(inverse(listener.rotation()) * offset);
    return settings;
}

void advance_all(std::vector<std::unique_ptr<voice>>& voices, const voice_settings& settings) {
    for (const auto& each : voices) each->advance(settings);
    std::erase_if(voices, [](const auto& each) { return each->faded(); });
}

}  // namespace

struct audio_mixer {
    static void mix() {
        for (audio_source* source : sounding) {
            if (source->live()) source->update();
        }
        // Runs after the updates, which may have ended the last voice of a source. The flag goes
        // down together with the entry, or the source could not be listed again by its next sound.
        std::erase_if(sounding, [](audio_source* source) {
            if (source->main_ || !source->one_shots_.empty()) return false;
            source->listed_ = false;
            return true;
        });
        advance_all(loose_sounds, {});
    }
};

const loop_hook mixing{phase::effects, audio_mixer::mix};
const loop_hook silencing{phase::reset, [] { loose_sounds.clear(); }};

audio_source::audio_source() = default;
// The list holds plain pointers, so a source that is still on it has to leave before it goes.
audio_source::~audio_source() {
    if (listed_) std::erase(sounding, this);
}

void audio_source::list_sounding() {
    // The flag keeps a source on the list once, however many sounds it starts; twice would advance
    // its voices at double speed.
    if (!std::exchange(listed_, true)) sounding.push_back(this);
}

void audio_source::play() {
    if (!live()) return;
    main_ = std::make_unique<voice>(clip, 1, settings_of(*this, loop));
    list_sounding();
}

void audio_source::stop() {
    main_.reset();
    one_shots_.clear();
}

void audio_source::play_one_shot(std::string_view name, float volume_scale) {
    if (!live()) return;
    one_shots_.push_back(std::make_unique<voice>(name, volume_scale, settings_of(*this, false)));
    list_sounding();
}

bool audio_source::playing() const {
    // A changed `clip` counts as not playing at once, although its old voice stays until the next
    // update.
    if (main_ && main_->playing() && main_->name() == clip) return true;
    return std::ranges::any_of(one_shots_, &voice::playing);
}

float audio_source::time() const {
    return main_ && main_->playing() ? main_->time() : 0;
}

void audio_source::on_enable() {
    // A level's music starts at the end of its fade, and should not have to open its file then.
    if (!clip.empty()) preload_asset<sound_clip>(clip);
    if (play_on_enable) play();
}

void audio_source::on_disable() {
    stop();
}

void audio_source::update() {
    // The name is compared before advancing, so a voice of the old clip is not moved on with
    // settings meant for the new one.
    if (main_ && (main_->faded() || main_->name() != clip)) main_.reset();
    if (main_) main_->advance(settings_of(*this, loop));
    if (!one_shots_.empty()) advance_all(one_shots_, settings_of(*this, false));
}

void play_sound(std::string_view name, float volume) {
    loose_sounds.push_back(std::make_unique<voice>(name, volume, voice_settings{}));
}

float clip_length(std::string_view name) {
    const auto clip = load_asset<sound_clip>(name);
    return clip ? clip->length() : 0;
}

TALVIK_COMPONENT(audio_source) {
    FIELDS(clip, volume, pitch, loop, play_on_enable, spatial, min_distance, max_distance);
    OPERATIONS(play, stop);
    // Writing true starts the clip again from its beginning, even while it plays; writing false
    // ends the one-shots too.
    type.property("playing", &audio_source::playing,
                  [](audio_source& source, bool on) { on ? source.play() : source.stop(); });
}

TALVIK_COMPONENT(audio_listener) {}

}  // namespace talvik
