// Sound. Without a sound device the game runs silently. Whether a source `playing()` follows game time, not the
// device, so the rules behave the same on every machine.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/storage/assets.h"

namespace talvik {

class voice;

// Plays one clip, which may loop, and any number of overlapping one-shots. Clips are asset names ("sfx/sfx_click");
// an empty name is silence. Long clips are streamed. Everything stops when the source is disabled.
class audio_source : public component {
public:
    audio_source();
    ~audio_source() override;

    // From the clip's beginning.
    void play();
    // Stops the clip and the one-shots.
    void stop();
    void play_one_shot(std::string_view name, float volume_scale = 1);
    // The clip or any one-shot.
    bool playing() const;
    // Seconds into the clip.
    float time() const;

    asset_name clip;  // changing it stops the old clip; setting the same one changes nothing
    float volume = 1;
    float pitch = 1;  // also the speed
    bool loop = false;
    bool play_on_enable = false;
    bool spatial = false;     // heard from where its object is
    float min_distance = 4;   // m; full volume within this
    float max_distance = 40;  // m; silent beyond this

private:
    friend struct audio_mixer;
    void on_enable() override;
    void on_disable() override;
    void update();
    void list_sounding();

    std::unique_ptr<voice> main_;
    std::vector<std::unique_ptr<voice>> one_shots_;
    bool listed_ = false;  // among those mixed in each frame
};

// The ears, usually on the main camera. The newest live one hears.
class audio_listener : public component {};

// A one-shot that belongs to no object and outlives levels, such as a button's click.
void play_sound(std::string_view name, float volume = 1);
// Seconds; 0 for a clip that is missing.
float clip_length(std::string_view name);

}  // namespace talvik
