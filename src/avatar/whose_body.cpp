// Who is who among the bodies of the level. `cs_main` names them, and the bodies' folders know what they are.
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "state/cs_main.h"

namespace talvik {

ref<cs_body> cs_main::body() {
    return obj_player.get<cs_body>();
}

ref<cs_chara> cs_main::companion() {
    return obj_chara.get<cs_chara>();
}

ref<cs_camera> cs_main::camera_rig() {
    return find_component<cs_camera>();
}

}  // namespace talvik
