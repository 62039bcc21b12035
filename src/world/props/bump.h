// A loose thing that knocks when it hits something hard: a bucket kicked over, a ball against a wall.
#pragma once

#include "platform/audio/audio.h"
#include "platform/physics/listener.h"
#include "platform/scene/component.h"

namespace talvik {

class cs_bounce_sfx : public component, public physics_listener {
public:
    static constexpr float hard_hit = 2;  // m/s of closing speed; softer touches, rolling and resting make no sound

    ref<audio_source> audio_source;

private:
    void on_create() override;
    void on_contact(const contact& touch) override;
};

}  // namespace talvik
