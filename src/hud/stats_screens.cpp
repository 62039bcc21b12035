// The stats panels of the player and of the pillow.
#include "avatar/cs_camera.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void close_pillow_stats() {
    cs_main::camera_rig()->f_player_unhide();
    keep_one_pillow();
}

}  // namespace

TALVIK_ACTIVITY(pillow_stats) {
    activity.screens = {"stats_pillow"};
    activity.close = close_pillow_stats;
    activity.back_keeps_preview = true;
}

// The camera height is reset on closing as well as on opening, where `f_stats_success` does it for
// the player's own stats.
TALVIK_ACTIVITY(player_stats) {
    activity.screens = {"stats_player"};
    activity.close = reset_camera_height;
}

// Registers no closing step, so nothing particular to this screen is undone on leaving it.
TALVIK_ACTIVITY(partner_stats) {
    activity.screens = {"stats_chara"};
}

}  // namespace talvik
