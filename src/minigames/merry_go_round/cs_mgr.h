#pragma once

#include <array>

#include "platform/core/codec.h"
#include "platform/physics/listener.h"
#include "platform/scene/component.h"

namespace talvik {

// The merry-go-round's turning platform "mgr_rot". A ride is one turn, taken when the player and her partner sit on
// two of its six horses: the horses bob in two groups against each other, the fair's music swells in and fades out,
// and the view turns with them. The last ten degrees run at half speed, so it comes gently to a stop.
class cs_mgr : public component {
public:
    enum class state { idle, rising, falling };  // rising and falling: horses 0, 2 and 4; the others the other way
    static constexpr int horse_count = 6;
    static constexpr float turn_step = 0.2f;     // degrees a physics step
    static constexpr float slow_from = 350;      // degrees, after which a step is half as long
    static constexpr float bob_step = 0.002f;    // m a physics step
    static constexpr float bob_reach = 0.15f;    // m above and below the horses' resting height
    static constexpr float volume_step = 0.01f;  // of the music's full volume, a physics step
    static constexpr float swell_until = 100;    // degrees during which the music fades in
    static constexpr int reward = 2;             // intimacy, 2 s after the end

    void on_create() override;
    void on_step() override;

    // Starts a turn when idle, with the cost of the spot that offered it.
    void f_activate();
    void f_deactivate();
    bool turning() const { return step != state::idle; }

    float rot_y = 0;    // degrees turned since the ride began
    float horse_y = 0;  // m, the bob of horses 0, 2 and 4; kept between rides, so the next starts where it stopped
    float horse_y_start = 0;  // m, the world height of the horses at rest
    float bgm_vol = 0;        // of the fair's music
    state step = state::idle;
    std::array<object, horse_count> horses;

private:
    void bob(bool slow);
    void fade_music();
};

TALVIK_ENUM(cs_mgr::state, idle, rising, falling);

// A volume on the platform that carries what is loose on it (a ball, a dropped bag) round with it. The riders are on
// their seats and are carried by those.
class cs_mgr_trigger : public component, public physics_listener {
public:
    void on_trigger_enter(object other) override;
    void on_trigger_exit(object other) override;
};

}  // namespace talvik
