// The story's opening. The train stands still, and the country slides past it.
#pragma once

#include "platform/scene/component.h"
#include "platform/storage/assets.h"

namespace talvik {

class audio_source;

// The ride's speed and its announcements.
class cs_intro : public component {
public:
    static inline float train_speed = 0.25f;  // m in a physics step

    void on_create() override { start(f_announce()); }
    routine f_announce();

    ref<audio_source> sfx_src;
    asset_name sfx_tune, sfx0, sfx1, sfx2;
    int sfx_count = 0;  // the next announcement
};

// One of the seven stretches of track. Once it is far behind, it goes round to the front.
class cs_scroll : public component {
public:
    void on_frame() override;

    object rail_block0, rail_block1, rail_block2, rail_block3, rail_block4, rail_block5, rail_block6;

private:
    void go_to_front() const;
};

// Something that overtakes the train, and is gone once it is well ahead.
class cs_scroll_object : public component {
public:
    void on_frame() override;
};

}  // namespace talvik
