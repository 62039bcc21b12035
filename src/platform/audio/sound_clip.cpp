/*
 * Decodes compressed sound files held in memory, through libsndfile. The library pulls the bytes
 * by callbacks that treat a view and a position as a file, and a reader hands them on as 16-bit
 * samples. A clip opens a reader just long enough to learn its format, then keeps a copy of the
 * compressed bytes for later readers.
 */
#include "platform/audio/sound_clip.h"

#include <sndfile.h>

#include <algorithm>

#include "platform/core/json.h"

namespace talvik {
namespace {

struct memory_file {
    std::string_view bytes;
    sf_count_t at = 0;
};

memory_file& file_of(void* user) {
    return *static_cast<memory_file*>(user);
}

SF_VIRTUAL_IO memory_access{
    .get_filelen = [](void* user) -> sf_count_t { return std::ssize(file_of(user).bytes); },
    .seek =
        [](sf_count_t offset, int whence, void* user) {
            memory_file& file = file_of(user);
            const sf_count_t size = std::ssize(file.bytes);
            const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : size;
            // Staying within 0 and the size keeps the position valid for `copy` in the read
            // callback, which throws on one past the end.
            return file.at = std::clamp<sf_count_t>(from + offset, 0, size);
        },
    .read =
        [](void* into, sf_count_t count, void* user) {
            memory_file& file = file_of(user);
            // Near the end this copies what is left, and at the end nothing, which tells the
            // library that the file is over.
            const auto copied = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(into), count, file.at));
            file.at += copied;
            return copied;
        },
    .tell = [](void* user) { return file_of(user).at; },
};

}  // namespace

struct sound_reader::state {
    memory_file source;
    SF_INFO info{};
    // Declared last, so it is closed first, while the source that the library reads through still
    // exists.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
};

sound_reader::sound_reader(std::string_view bytes) : state_(std::make_unique<state>()) {
    state_->source.bytes = bytes;
    state_->file.reset(sf_open_virtual(&memory_access, SFM_READ, &state_->info, &state_->source));
    if (!state_->file) throw data_error("not a sound");
    // The buffers made from these samples are mono or stereo, and a looping voice wraps its time
    // by the clip's length, which must not be zero.
    if (state_->info.channels > 2 || state_->info.frames <= 0) throw data_error("expected mono or stereo samples");
}

sound_reader::~sound_reader() = default;

sound_clip sound_reader::format() const {
    return {.frames = state_->info.frames, .rate = state_->info.samplerate, .channels = state_->info.channels};
}

std::vector<int16_t> sound_reader::read(int64_t frames, bool loop) {
    SNDFILE* file = state_->file.get();
    const int channels = state_->info.channels;
    std::vector<float> levels(frames * channels);
    sf_count_t got = sf_readf_float(file, levels.data(), frames);
    // With 100 frames left and 250 wanted, a loop takes 100, goes back to the start and takes 150.
    // It wraps once, so a request for more than the rest and one whole round comes back short.
    if (got < frames && loop && sf_seek(file, 0, SEEK_SET) == 0) {
        got += sf_readf_float(file, levels.data() + got * channels, frames - got);
    }
    // Compression overshoots full scale, which would wrap round if the library converted it.
    std::vector<int16_t> samples(got * channels);
    for (size_t i = 0; i < samples.size(); ++i) {
        // An overshoot of 1.2 becomes 32767, and full scale downwards -32767.
        samples[i] = static_cast<int16_t>(std::clamp(levels[i], -1.0f, 1.0f) * INT16_MAX);
    }
    return samples;
}

sound_clip sound_clip::decode(std::string_view file) {
    sound_clip clip = sound_reader{file}.format();
    clip.bytes = file;
    return clip;
}

}  // namespace talvik
