#pragma once

#include "platform/physics/listener.h"
#include "platform/scene/component.h"

namespace talvik {

// A door that slides along its own right axis. While it closes, the player or the companion in its way reopens it.
class cs_door : public component, public physics_listener {
public:
    enum class state { closed, opening, open, closing };
    // Values of `door_lock`, besides the id of a key.
    static constexpr std::string_view unlocked = "0", locked = "1";

    void on_step() override;
    void on_trigger_enter(object other) override;
    // Opens or closes it, unless it is locked or on its way.
    void f_door();
    // Neither locked nor a door that never opens.
    bool opens_freely() const { return move_target != 0 && door_lock == unlocked; }
    // A door with a sound source of its own sounds whenever it sets off, whoever moved it; whoever opens another
    // makes the sound of the opening.
    bool has_voice() const;

    state door_state = state::closed;
    float move_target = -1.4f;        // m to its right; 0 for a door that never opens
    float move_speed = 30;            // steps that it takes
    std::string door_lock{unlocked};  // or `locked`, or the id of its key

private:
    float move_current = 0;  // m from closed
    vec3 pos_start;
    int cooldown = 0;             // steps
    state heard = state::closed;  // as the door last sounded
};

}  // namespace talvik
