/*
 * Plays one sound through an OpenAL source while counting its time from the game's frames, so a
 * voice runs its course even where there is no device. Short clips are unpacked once into a buffer
 * that voices of the same name share; long ones are streamed in small pieces that belong to their
 * voice. Each advance moves the time, passes the settings on and tops up the stream.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>

#include "platform/audio/device.h"
#include "platform/scene/time.h"

namespace talvik {
namespace {

constexpr float longest_unpacked = 8;  // s; a longer clip is streamed
constexpr int pieces_a_second = 8;     // of a stream
// At 8 pieces a second, 20 pieces are 2.5 s of sound.
constexpr int pieces_ahead = 20;       // enough to play on while a level loads
constexpr float device_lag = 0.3f;     // s, at most
constexpr float lowest_pitch = 0.01f;

name_map<ALuint> unpacked;

ALuint make_buffer(const sound_clip& clip, const std::vector<int16_t>& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.rate);
    return buffer;
}

ALuint whole_buffer(const std::string& name, const sound_clip& clip) {
    // A new name gets a zero here, which OpenAL does not give to a buffer, so zero means not yet
    // unpacked.
    ALuint& buffer = unpacked[name];
    if (!buffer) buffer = make_buffer(clip, sound_reader{clip.bytes}.read(clip.frames, false));
    return buffer;
}

int source_value(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

void drop_played_pieces(ALuint source) {
    // OpenAL lets go of a queued buffer only once it has been played, and it must be off the queue
    // before it can be deleted.
    for (int played = source_value(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source, 1, &piece);
        alDeleteBuffers(1, &piece);
    }
}

}  // namespace

voice::voice(std::string_view name, float volume_scale, const voice_settings& settings)
    : name_(name), clip_(load_asset<sound_clip>(name)), volume_scale_(volume_scale) {
    if (!clip_ || !audio_device::is_open()) return;
    alGenSources(1, &source_);
    if (!source_) return;
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    // Made before `apply`, which turns the source's own looping off for a stream.
    if (clip_->length() > longest_unpacked) reader_ = std::make_unique<sound_reader>(clip_->bytes);
    apply(settings);
    if (reader_) {
        stream(settings.loop);
        return;
    }
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(whole_buffer(name_, *clip_)));
    alSourcePlay(source_);
}

voice::~voice() {
    if (!source_ || !audio_device::is_open()) return;
    // Stopping marks the whole queue as played, so the pieces still waiting are deleted as well. A
    // shared buffer stays for other voices.
    alSourceStop(source_);
    if (reader_) drop_played_pieces(source_);
    alDeleteSources(1, &source_);
}

void voice::advance(const voice_settings& settings) {
    // Asked before the time moves, so the step that crosses the end still wraps: in a loop of 3 s,
    // 2.99 s and a step of 0.02 s give 0.01 s.
    const bool loops = settings.loop && playing();
    time_ += frame_time * std::max(settings.pitch, lowest_pitch);
    if (loops) time_ = repeat(time_, clip_->length());
    if (!source_) return;
    apply(settings);
    if (reader_) stream(loops);
}

bool voice::faded() const {
    // The device may run behind the game's time, so the voice is kept a little longer, lest the
    // end be cut off: 3 s of sound go after 3.3 s.
    return !clip_ || time_ > clip_->length() + device_lag;
}

void voice::apply(const voice_settings& settings) const {
    alSourcef(source_, AL_GAIN, clamp01(settings.gain * volume_scale_));
    alSourcef(source_, AL_PITCH, std::max(settings.pitch, lowest_pitch));
    // A stream loops in its reader instead; a looping source would repeat its queue and not
    // release the played pieces.
    alSourcei(source_, AL_LOOPING, settings.loop && !reader_);
    // The device's space is right-handed.
    alSource3f(source_, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

void voice::stream(bool loop) {
    constexpr int most_at_once = 3;  // spreads the unpacking over frames
    drop_played_pieces(source_);
    // An empty queue fills over seven calls, six of 3 pieces and one of 2.
    const int wanted = std::min(pieces_ahead - source_value(source_, AL_BUFFERS_QUEUED), most_at_once);
    for (int added = 0; added < wanted; ++added) {
        const std::vector<int16_t> samples = reader_->read(clip_->rate / pieces_a_second, loop);
        if (samples.empty()) return;
        const ALuint piece = make_buffer(*clip_, samples);
        alSourceQueueBuffers(source_, 1, &piece);
        // Starts a new stream, and also one that ran dry during a long frame; its played pieces
        // have been dropped above, so it goes on with the new one.
        if (source_value(source_, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
    }
}

void forget_sound_buffers() {
    for (const auto& [name, buffer] : unpacked) alDeleteBuffers(1, &buffer);
    // Names from a closed device mean nothing to the next one, so sounds have to be unpacked
    // again.
    unpacked.clear();
}

}  // namespace talvik
