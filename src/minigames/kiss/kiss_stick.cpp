// The biscuit stick that the two nibble from both ends.
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "minigames/kiss/cs_gui_kiss.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// Hangs a biscuit stick from the player's lips and shortens it as the companion's lips come near.
// f_pstick_create makes the stick and a marker on her head; nibble_stick then measures the gap
// between them after each animation update, and turns, scales or removes the stick. It also pauses
// and slows both bodies' clips through set_kiss_speed, whose stored kiss_speed tells it whether
// they are paused.
constexpr float stick_length = 0.13f;  // m

color coating(std::string_view stick) {
    if (stick == "31022") return color::from_bytes(14, 64, 49);
    if (stick == "31023") return color::from_bytes(69, 21, 38);
    if (stick == "31024") return color::from_bytes(71, 54, 23);
    return color::from_bytes(30, 18, 18);
}

const body_rig& rig_of(object body) {
    return body.get<cs_customize>()->rig();
}

}  // namespace

void cs_gui_kiss::f_pstick_create() {
    const object her_head = rig_of(cs_main::obj_chara).head;
    // The marker stays on her head, so later kisses find it again instead of adding another.
    pocky_target = her_head.child("pocky_target");
    if (!pocky_target) {
        pocky_target = object::create("pocky_target", her_head);
        pocky_target.set_local_position(body_rig::lips);
    }
    // Removes a leftover stick first, so there is never a second one at the lips.
    obj_pstick.destroy();
    obj_pstick = spawn(pf_pstick, rig_of(cs_main::obj_player).head);
    obj_pstick.set_local_pose(body_rig::lips, {});
    obj_pstick.set_layer_deep(cs_main::obj_player.get<cs_clothes>()->clothes_layer);
    obj_pstick.get<mesh_renderer>()->edit_material(0).main.tint = coating(pocky_kind);
}

void cs_gui_kiss::set_kiss_speed(float speed) {
    kiss_speed = speed;
    rig_of(cs_main::obj_player).motion->set_float("kiss_speed", speed);
    if (with_companion()) rig_of(cs_main::obj_chara).motion->set_float("kiss_speed", speed);
}

void cs_gui_kiss::nibble_stick() {
    constexpr float aims_within = 0.25f, held_within = 0.15f, pauses_at = 0.1f, eaten_at = 0.01f;  // m
    constexpr float nibbling = 0.25f;  // of the clips' speed
    const vec3 way = pocky_target.position() - obj_pstick.position();
    // Without a stick the gap counts as 1 m, beyond every limit here, so it neither pauses the
    // clips nor passes for eaten.
    const float gap = obj_pstick ? length(way) : 1;
    if (kiss_mode != mode::standing) {
        // State 1 halts the clips at 0.1 m, and state 2 lets them go on at a quarter of their
        // speed. Standing kisses are never paused.
        if (kiss_state == 1 && gap < pauses_at) set_kiss_speed(0);
        if (kiss_state == 2 && kiss_speed == 0) set_kiss_speed(nibbling);
    }
    // Leaving here also keeps look_rotation from working on a direction of almost no length.
    if (gap < eaten_at || kiss_state > 2) return obj_pstick.destroy();

    // Side by side, they have yet to turn to each other.
    const float aim = kiss_mode != mode::on_bench || gap < held_within ? 1 : gap < aims_within ? 0.1f : 0;
    // On the bench, a gap of 0.2 m turns the stick a tenth of the remaining way each time, and
    // from 0.25 m it isn't turned at all.
    obj_pstick.set_rotation(slerp(obj_pstick.rotation(), look_rotation(way), aim));
    // Only the length shrinks: a gap of 0.065 m halves it, while anything over 0.13 m leaves it
    // whole.
    obj_pstick.set_local_scale({1, 1, clamp01(gap / stick_length)});
}

}  // namespace talvik
