#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/math.h"
#include "platform/storage/assets.h"

namespace talvik {

struct voice_settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    vec3 direction;  // in the listener's space; zero for no direction
};

// One playing of one clip. It keeps its own time, and sounds only if there is a device with a channel to spare.
class voice {
public:
    voice(std::string_view name, float volume_scale, const voice_settings& settings);
    voice(const voice&) = delete;
    ~voice();

    // Once a frame.
    void advance(const voice_settings& settings);

    const std::string& name() const { return name_; }
    float time() const { return time_; }
    bool playing() const { return clip_ && time_ < clip_->length(); }
    // The device runs a little behind the game, so the last samples are still to be heard when `playing` ends.
    bool faded() const;

private:
    void apply(const voice_settings& settings) const;
    void stream(bool loop);

    std::string name_;
    asset<sound_clip> clip_;
    float volume_scale_;
    float time_ = 0;  // s of the clip
    unsigned source_ = 0;
    std::unique_ptr<sound_reader> reader_;  // of a streamed clip
};

// Before the device closes.
void forget_sound_buffers();

}  // namespace talvik
