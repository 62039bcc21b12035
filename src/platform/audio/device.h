#pragma once

#include <vector>

namespace talvik {

// The speakers, for as long as this lives; without it, or without a sound device, the game is silent. It must outlive
// the scene.
class audio_device {
public:
    enum class output { speakers, loopback };
    static constexpr int loopback_rate = 44100;  // Hz

    explicit audio_device(output kind = output::speakers);
    audio_device(const audio_device&) = delete;
    ~audio_device();

    static bool is_open();
    // From a loopback device: the next samples that would be heard, left and right in turn.
    std::vector<float> listen(int frames);
};

}  // namespace talvik
