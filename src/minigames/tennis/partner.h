// Who plays a ball game opposite the player: the companion, whose behaviour plays her side of it, or the hug pillow,
// which only stands there. Tennis and baseball share it.
#pragma once

#include <optional>
#include <string_view>

#include "companion/cs_chara.h"
#include "platform/scene/object.h"

namespace talvik {

class ball_game_partner {
public:
    // Empty without a partner, or when the partner's body is not in this level.
    static ball_game_partner find();

    explicit operator bool() const { return static_cast<bool>(body); }
    bool is_pillow() const { return pillow; }
    object self() const { return body; }

    // Stands the partner at `spot`, facing back along the forward of `game`, the object that the game sits on. She
    // plays by `plays`, with `held` in her hand.
    void place(vec3 spot, object game, companion_behavior plays, std::string_view held) const;
    // Free again: she follows, the pillow falls where it stood.
    void release() const;

private:
    object body;
    bool pillow = false;
};

// Puts the player at `spot`, facing as `facing`, with the camera behind her, so that her first stroke goes where the
// game is played; with `view_pitch`, in degrees down, the camera looks that way, and it stands `view_yaw` degrees
// round to her left, looking past her left shoulder.
void take_stance(vec3 spot, quat facing, std::optional<float> view_pitch = {}, float view_yaw = 0);

}  // namespace talvik
