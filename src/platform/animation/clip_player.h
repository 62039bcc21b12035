#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/storage/assets.h"

namespace talvik {

// Plays one clip at a time on a plain object and its children, and calls the operations that the clip's events name.
// A clip is known by the last part of its asset name. One that does not loop holds its last pose.
//
//     "clip_player": {"clips": ["clips/cart/Idle", "clips/cart/cart5"], "first": "Idle"}
class clip_player : public component {
public:
    clip_player();
    ~clip_player() override;

    // From its start, unless it is playing already.
    void play(std::string_view clip) { cross_fade(clip, 0); }
    // `duration` is in seconds.
    void cross_fade(std::string_view clip, float duration);
    // Leaves the objects as they stand.
    void stop();

    // The clip that was started last; empty after `stop`.
    const std::string& current() const;
    // False once a clip that does not loop has reached its end.
    bool playing() const;
    // Of the current clip, in seconds. It grows past the length.
    float time() const;
    // Passes over the events on the way.
    void set_time(float time);
    float length() const;

    // Moves time on by `step` seconds and poses the objects at once.
    void evaluate(float step = 0);

    void on_enable() override;

    std::vector<asset_name> clips;
    std::string first;  // plays whenever the object is activated
    float speed = 1;    // factor on time

private:
    struct playback;

    bool started() const;

    std::unique_ptr<playback> playback_;  // made at the first play
};

}  // namespace talvik
