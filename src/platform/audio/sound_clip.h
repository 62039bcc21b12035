#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace talvik {

// A sound file, still compressed.
struct sound_clip {
    static constexpr std::string_view ending = ".ogg";
    static sound_clip decode(std::string_view file);

    float length() const { return static_cast<float>(frames) / static_cast<float>(rate); }

    std::string bytes;
    int64_t frames = 0;
    int rate = 1;  // Hz
    int channels = 1;
};

// Unpacks a sound file piece by piece. The bytes must outlive it.
class sound_reader {
public:
    // Throws `data_error`.
    explicit sound_reader(std::string_view bytes);
    ~sound_reader();

    // Without the bytes.
    sound_clip format() const;
    // Fewer at the end, unless it loops.
    std::vector<int16_t> read(int64_t frames, bool loop);

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace talvik
